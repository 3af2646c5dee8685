#pragma once

#include "engine/services/resources.h"

#include <sndfile.h>

#include <memory>
#include <span>

namespace platform {

/// Where a clip's file is; nothing if there is no such clip.
std::optional<std::string> clipPath(const engine::Resources& resources, const std::string& clip);

/// Decodes a mono or stereo sound file, piece by piece.
class ClipReader {
public:
    /// Nothing if the file holds no such sound.
    static std::optional<ClipReader> open(const std::string& path);

    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    float seconds() const { return static_cast<float>(info_.frames) / static_cast<float>(info_.samplerate); }

    /// Fills `room` with the next samples, channels interleaved, and returns the part that it filled.
    std::span<float> read(std::span<float> room);
    void rewind();

private:
    ClipReader() = default;

    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};
    SF_INFO info_{};
};

} // namespace platform
