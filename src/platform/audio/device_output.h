#pragma once

#include "platform/audio/silent_output.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/stream.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

/// Plays clips on a sound device. All decoding happens on a thread of its own, so that music never holds up a frame
/// and a slow frame never breaks up the music.
class DeviceOutput : public SilentOutput {
public:
    DeviceOutput(const engine::Resources& resources, std::unique_ptr<SoundDevice> device);

    void start(engine::VoiceId voice, const std::string& clip, const engine::VoiceSettings& settings) override;
    void change(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void stop(engine::VoiceId voice) override;

private:
    using Streams = std::map<engine::VoiceId, Stream>;
    using Command = std::function<void(Streams&)>;

    void post(Command command);
    void run(const std::stop_token& stop);

    std::unique_ptr<SoundDevice> device_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::vector<Command> commands_;
    std::jthread thread_; ///< Last, so that it ends before what it uses.
};

/// The system's default sound device, or silence where there is none.
std::unique_ptr<engine::AudioOutput> openAudioOutput(const engine::Resources& resources);

} // namespace platform
