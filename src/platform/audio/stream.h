#pragma once

#include "engine/audio/audio_output.h"
#include "platform/audio/clip_reader.h"

#include <AL/al.h>

#include <array>

namespace platform {

/// One clip playing on the current `SoundDevice`, decoded about half a second ahead.
class Stream {
public:
    Stream(ClipReader reader, const engine::VoiceSettings& settings);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    void change(const engine::VoiceSettings& settings);
    /// Ends it within a few feeds. Cutting it off at once would click.
    void fadeOut();
    /// Decodes as much as has been played. Call it every 10 ms or so, until it returns false at the end.
    bool feed();

private:
    ALint sourceValue(ALenum property) const;
    bool enqueue(ALuint buffer);

    ClipReader reader_;
    engine::VoiceSettings settings_;
    ALuint source_ = 0;
    std::array<ALuint, 6> buffers_{};
    std::vector<ALuint> idleBuffers_;
    std::optional<int> feedsLeft_;
};

} // namespace platform
