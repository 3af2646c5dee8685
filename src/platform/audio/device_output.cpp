/*
 * Plays voices by posting commands from the caller to one audio thread. `start`, `change` and
 * `stop` only queue a command; `run` carries them out in order and then feeds each stream. The
 * streams are local to `run`, so no lock guards them, and they are gone before the device closes.
 * The mutex covers the command queue alone.
 */
#include "platform/audio/device_output.h"

#include "engine/services/log.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds feedPeriod{10};

} // namespace

DeviceOutput::DeviceOutput(const engine::Resources& resources, std::unique_ptr<SoundDevice> device)
    : SilentOutput(resources), device_(std::move(device)), thread_([this](const std::stop_token& stop) { run(stop); }) {
}

void DeviceOutput::start(engine::VoiceId voice, const std::string& clip, const engine::VoiceSettings& settings) {
    // The path is looked up on the caller's thread, while opening and decoding wait for the audio
    // thread. A clip that cannot be opened adds no stream, and a voice that is still playing keeps
    // its stream.
    post([voice, settings, path = clipPath(resources(), clip)](Streams& streams) {
        if (auto reader = path ? ClipReader::open(*path) : std::nullopt)
            streams.try_emplace(voice, std::move(*reader), settings);
    });
}

void DeviceOutput::change(engine::VoiceId voice, const engine::VoiceSettings& settings) {
    post([voice, settings](Streams& streams) {
        // The voice may have ended by itself, or never have opened, before this command runs.
        if (streams.contains(voice))
            streams.at(voice).change(settings);
    });
}

void DeviceOutput::stop(engine::VoiceId voice) {
    post([voice](Streams& streams) {
        if (streams.contains(voice))
            streams.at(voice).fadeOut();
    });
}

void DeviceOutput::post(Command command) {
    const std::scoped_lock lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
}

void DeviceOutput::run(const std::stop_token& stop) {
    Streams streams;
    while (!stop.stop_requested()) {
        std::vector<Command> commands;
        {
            std::unique_lock lock(mutex_);
            // With no streams the thread sleeps here until a command or a stop request. With one
            // or more it passes straight through, and the pause below sets the pace.
            posted_.wait(lock, stop, [&] { return !commands_.empty() || !streams.empty(); });
            // Taking the whole batch lets the commands open files without the lock, so a caller
            // never waits for the disk.
            commands.swap(commands_);
        }
        for (const Command& command : commands)
            command(streams);
        for (auto entry = streams.begin(); entry != streams.end();)
            entry = entry->second.feed() ? std::next(entry) : streams.erase(entry);
        std::this_thread::sleep_for(feedPeriod);
    }
}

std::unique_ptr<engine::AudioOutput> openAudioOutput(const engine::Resources& resources) {
    if (auto device = SoundDevice::adopt(alcOpenDevice(nullptr)))
        return std::make_unique<DeviceOutput>(resources, std::move(device));
    engine::log::warning("No sound device was found, so the app runs silently");
    return std::make_unique<SilentOutput>(resources);
}

} // namespace platform
