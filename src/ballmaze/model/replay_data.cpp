/*
 * Moves replays between memory and streams or files, and leaves the binary form itself to
 * ReplayCodec. The file methods only open the file and hand it to their stream counterparts.
 * Failures are handled by direction: writing logs them and returns, reading throws
 * ReplayFormatError.
 */
#include "ballmaze/model/replay_data.h"

#include "ballmaze/model/replay_codec.h"
#include "engine/services/log.h"

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Marblo {

void ReplayData::Serialize(std::ostream& stream) const {
    try {
        // The bytes are complete before the first one is written, so a failure while encoding
        // leaves the stream untouched.
        const std::string bytes = ReplayCodec::Write(*this);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test brings out errors that buffering would otherwise hide until the
        // file closes.
        stream.flush();
        if (!stream)
            throw std::runtime_error("the stream took " + std::to_string(bytes.size()) + " bytes only in part");
    } catch (const std::exception& error) {
        engine::log::error(std::string("Serialization Exception caught.\n") + error.what());
    }
}

void ReplayData::WriteToFile(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        engine::log::error("Serialization Exception caught.\nCannot open " + path.string() + " for writing");
        return;
    }
    Serialize(file);
}

void ReplayData::Deserialize(std::istream& stream) {
    // Read in pieces, so that a stream beyond any replay's size is refused without being held whole.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string bytes;
    std::array<char, kPiece> piece{};
    // The last piece is usually short, which makes read fail although bytes arrived. A stream of
    // 70000 bytes gives 65536 and then 4464, and gcount keeps that tail.
    while (stream.read(piece.data(), kPiece) || stream.gcount() > 0) {
        bytes.append(piece.data(), static_cast<std::size_t>(stream.gcount()));
        if (bytes.size() > ReplayCodec::kMaxStreamBytes)
            throw ReplayFormatError("Replay unreadable: the stream is longer than any replay");
    }
    // Reaching the end also stops the loop, so only bad tells an input error from a normal finish.
    if (stream.bad())
        throw ReplayFormatError("Replay unreadable: the stream failed");
    *this = ReplayCodec::Read(bytes);
}

void ReplayData::ReadFromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ReplayFormatError("Replay unreadable: cannot open " + path.string());
    Deserialize(file);
}

ReplayData ReplayData::CreateFromStream(std::istream& stream) {
    ReplayData replay;
    replay.Deserialize(stream);
    return replay;
}

std::shared_future<ReplayData> ReplayData::DownloadReplayRecordAsync(const std::string&) {
    // The promise lives for the whole run and is never kept.
    static std::promise<ReplayData> never;
    // A promise hands out its future only once, so the shared copy is made on the first call and
    // returned on each later one.
    static const std::shared_future<ReplayData> pending = never.get_future().share();
    return pending;
}

} // namespace Marblo
