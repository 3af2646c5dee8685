#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// Tells one playing of a clip from every other.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float gain = 1; ///< 0 to 1, the master volume included.
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Where `Audio` finds its clips and makes them heard. An output that only knows lengths is a silent one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// In seconds; nothing if there is no such clip. Asked once for each clip.
    virtual std::optional<float> length(const std::string& clip) = 0;

    /// A voice that does not loop ends by itself. Changing or stopping one that has ended does nothing.
    virtual void start(VoiceId, const std::string& /*clip*/, const VoiceSettings&) {}
    virtual void change(VoiceId, const VoiceSettings&) {}
    virtual void stop(VoiceId) {}
};

} // namespace engine
