// Sources: input/board/packets.cpp
#include "input/board/packets.h"

#include <cstdlib>
#include <regex>

namespace {

namespace packets = input::packets;

/// The text format as it is defined, to hold the hand-written decoder against.
std::optional<engine::Vec3> decodeByPattern(std::string_view text) {
    // Built once and kept over all inputs. A run of more than four digits splits, so "12345 6"
    // reads as 1234, 5 and 6.
    static const std::regex number(R"((-?\d{1,4}))");
    engine::Vec3 vector;
    std::cregex_iterator match(text.data(), text.data() + text.size(), number);
    for (int axis = 0; axis < 3; ++axis, ++match) {
        // With fewer than three numbers nothing counts, not even the axes already read; the caller
        // then expects the vector it started with.
        if (match == std::cregex_iterator())
            return std::nullopt;
        vector[axis] = std::stof(match->str());
    }
    return vector;
}

// Unlike assert, this still stops the run when NDEBUG is defined.
void require(bool condition) {
    if (!condition)
        std::abort();
}

input::DeviceObject boardAfter(const input::BLEdevice& model, engine::Bytes packet, engine::Vec3 before) {
    input::DeviceObject board("address", "name", model);
    // Both vectors start from the same known value, so a write to either one shows.
    board.xyz = board.gyroxyz = before;
    packets::decodeInto(board, packet);
    return board;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Vec3 untouched(0.5f); // No packet decodes to a fraction.

    const auto text = boardAfter(input::ViMoSensorsList::vimo, {data, size}, untouched);
    require(text.xyz == decodeByPattern({reinterpret_cast<const char*>(data), size}).value_or(untouched));
    require(text.gyroxyz == untouched);

    const auto binary = boardAfter(input::ViMoSensorsList::vimoNew, {data, size}, untouched);
    // The size is tested before data[0], which an empty input does not have.
    require((binary.xyz != untouched) == (size >= 19 && data[0] == 'A'));
    require((binary.gyroxyz != untouched) == (size >= 19 && data[0] == 'C'));
    return 0;
}
