/*
 * Turns a packet's bytes into axis counts and stores them in the board's record. `decodeInto`
 * picks the format by model: V1 packets are read as text, the others as binary by their first
 * byte. Both decoders return a whole vector or nothing, so a bad packet leaves the last full
 * reading in place.
 */
#include "input/board/packets.h"

#include <algorithm>

namespace input::packets {
namespace {

constexpr int longestNumber = 4;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Takes the next match of `-?\d{1,4}` off the text. By hand: a regular expression would allocate for every packet.
std::optional<int> takeNumber(std::string_view& text) {
    auto digit = std::ranges::find_if(text, isDigit);
    if (digit == text.end())
        return std::nullopt;
    // The minus counts only directly before the digit. The first test keeps `digit[-1]` from
    // reading ahead of the text.
    const bool negative = digit != text.begin() && digit[-1] == '-';
    int number = 0;
    for (int count = 0; count < longestNumber && digit != text.end() && isDigit(*digit); ++count, ++digit)
        number = number * 10 + (*digit - '0');
    // The rest starts right after the last digit taken, so "-12345,7" yields -1234, then 5, then
    // 7.
    text = {digit, text.end()};
    return negative ? -number : number;
}

} // namespace

std::optional<engine::Vec3> decodeText(std::string_view text) {
    engine::Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const auto number = takeNumber(text);
        if (!number)
            return std::nullopt;
        vector[axis] = static_cast<float>(*number);
    }
    return vector;
}

std::optional<engine::Vec3> decodeBinary(engine::Bytes packet) {
    // The last axis occupies bytes 17 and 18, so 19 bytes are the least that can be read.
    if (packet.size() < binarySize)
        return std::nullopt;
    engine::Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t offset = axisOffsets[axis];
        // The cast to 16 bits restores the sign: the bytes 0x00, 0xF0 combine to 61440, which
        // becomes -4096, or -1 g.
        vector[axis] = static_cast<std::int16_t>(packet[offset] | packet[offset + 1] << 8);
    }
    return vector;
}

void decodeInto(DeviceObject& device, engine::Bytes packet) {
    // A default-constructed record has no model to choose a format by, and `front()` below needs
    // at least one byte.
    if (!device.vimoSensorInfo || packet.empty())
        return;
    if (device.vimoSensorInfo->deviceType == DeviceType::V1) {
        if (const auto counts = decodeText({reinterpret_cast<const char*>(packet.data()), packet.size()}))
            device.setXYZ(*counts);
    } else if (packet.front() == accelerometerType) {
        if (const auto counts = decodeBinary(packet))
            device.setXYZ(*counts);
    } else if (packet.front() == gyroscopeType) {
        if (const auto counts = decodeBinary(packet))
            device.setGyroXYZ(*counts);
    }
}

} // namespace input::packets
