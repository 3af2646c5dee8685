/*
 * Measures a clip by opening its file on each call; a missing or unreadable clip has no length.
 */
#include "platform/audio/silent_output.h"

#include "platform/audio/clip_reader.h"

namespace platform {

std::optional<float> SilentOutput::length(const std::string& clip) {
    const auto path = clipPath(resources_, clip);
    const auto reader = path ? ClipReader::open(*path) : std::nullopt;
    return reader ? std::optional(reader->seconds()) : std::nullopt;
}

} // namespace platform
