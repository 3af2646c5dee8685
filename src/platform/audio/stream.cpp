/*
 * Streams one clip through an OpenAL source and a ring of six buffers. Each `feed` takes back the
 * buffers that have been played, refills them from the reader and starts the source if it is not
 * playing. A buffer is either queued on the source or listed in `idleBuffers_`, and the stream is
 * over when all six are idle.
 */
#include "platform/audio/stream.h"

#include <AL/alext.h>

namespace platform {
namespace {

// Counts samples, not frames: six buffers hold 24576, which at 44.1 kHz is about 0.56 s of mono or
// 0.28 s of stereo.
constexpr std::size_t samplesPerBuffer = 4096;
/// The mixer ramps a change of gain over its next block, which these feeds outlast.
constexpr int feedsToFadeOut = 8;

} // namespace

Stream::Stream(ClipReader reader, const engine::VoiceSettings& settings) : reader_(std::move(reader)) {
    alGenSources(1, &source_);
    alGenBuffers(std::ssize(buffers_), buffers_.data());
    idleBuffers_.assign(buffers_.begin(), buffers_.end());
    change(settings);
}

Stream::~Stream() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(std::ssize(buffers_), buffers_.data());
}

void Stream::change(const engine::VoiceSettings& settings) {
    settings_ = settings;
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    // There is no call to resume here: the next `feed` finds the source not playing and starts it.
    if (settings.paused)
        alSourcePause(source_);
}

void Stream::fadeOut() {
    alSourcef(source_, AL_GAIN, 0);
    feedsLeft_ = feedsToFadeOut;
}

bool Stream::feed() {
    if (!alIsSource(source_)) // The device had no voice to spare.
        return false;
    // After `fadeOut` nothing more is decoded. Seven feeds return true and the eighth returns
    // false, at which the owner drops the stream.
    if (feedsLeft_)
        return --*feedsLeft_ > 0;
    if (settings_.paused)
        return true;

    // Asked first: a source that runs dry during this feed would otherwise replay what is still queued.
    const bool playing = sourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
    while (!idleBuffers_.empty() && enqueue(idleBuffers_.back()))
        idleBuffers_.pop_back();

    // A clip that has been read to its end still has queued buffers to play: with four of six idle
    // the stream goes on, with six it is finished.
    const bool hasMore = idleBuffers_.size() < buffers_.size();
    if (hasMore && !playing)
        alSourcePlay(source_);
    return hasMore;
}

ALint Stream::sourceValue(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

bool Stream::enqueue(ALuint buffer) {
    std::array<float, samplesPerBuffer> room{};
    std::span<float> samples = reader_.read(room);
    // An empty read means the end of the clip. The second read is not repeated, so a clip that
    // yields nothing ends even when looped.
    if (samples.empty() && settings_.loop) {
        reader_.rewind();
        samples = reader_.read(room);
    }
    if (samples.empty())
        return false;
    // OpenAL copies the samples, so `room` may go out of scope afterwards.
    alBufferData(buffer, reader_.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader_.sampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

} // namespace platform
