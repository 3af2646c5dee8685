// Sources: ballmaze/model/replay_reader.cpp ballmaze/model/replay_writer.cpp
#include "ballmaze/model/replay_codec.h"

#include <cstdlib>

/// Any stream is read or refused with a `ReplayFormatError`, and a replay that was read writes itself back to bytes
/// that read to the same replay.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        const Marblo::ReplayData replay = Marblo::ReplayCodec::Read(std::string_view(data, size));
        const std::string written = Marblo::ReplayCodec::Write(replay);
        if (Marblo::ReplayCodec::Write(Marblo::ReplayCodec::Read(written)) != written)
            std::abort();
    } catch (const Marblo::ReplayFormatError&) {
    }
    return 0;
}
