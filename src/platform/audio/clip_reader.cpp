/*
 * Finds packaged clips and decodes them through libsndfile, from `open` through repeated `read`
 * calls until one comes back empty.
 */
#include "platform/audio/clip_reader.h"

#include <mutex>

namespace platform {

std::optional<std::string> clipPath(const engine::Resources& resources, const std::string& clip) {
    return resources.path("audio/" + clip + ".ogg");
}

std::optional<ClipReader> ClipReader::open(const std::string& path) {
    // Opening a file writes to the library's global error state.
    static std::mutex opening;
    const std::scoped_lock lock(opening);

    ClipReader reader;
    reader.file_.reset(sf_open(path.c_str(), SFM_READ, &reader.info_));
    if (!reader.file_ || reader.channels() > 2 || reader.info_.frames <= 0)
        return std::nullopt;
    return reader;
}

std::span<float> ClipReader::read(std::span<float> room) {
    // The library counts frames, the span counts samples: room for 4096 stereo samples asks for
    // 2048 frames, and the frames read are multiplied back by 2.
    return room.first(sf_readf_float(file_.get(), room.data(), std::ssize(room) / channels()) * channels());
}

void ClipReader::rewind() {
    sf_seek(file_.get(), 0, SEEK_SET);
}

} // namespace platform
