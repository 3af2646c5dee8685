#pragma once

#include "engine/services/radio.h"
#include "input/board/device_object.h"

#include <optional>

/// The boards' wire formats.
namespace input::packets {

/// V2 packets start with their type.
inline constexpr std::uint8_t accelerometerType = 'A';
inline constexpr std::uint8_t gyroscopeType = 'C';
inline constexpr std::size_t binarySize = 19;
/// Where x, y and z lie in a V2 packet, each a signed 16-bit number, low byte first.
inline constexpr std::size_t axisOffsets[] = {5, 11, 17};

inline constexpr std::uint8_t startGyroscopeCommand = 'G';
inline constexpr std::uint8_t stopGyroscopeCommand = 'C';

inline constexpr const char* batteryService = "180F";
inline constexpr const char* batteryLevel = "2A19";

/// The first three numbers of a V1 packet. A number is an optional minus and up to four digits, so a longer run of
/// digits counts as several. Empty if there are fewer than three.
std::optional<engine::Vec3> decodeText(std::string_view text);
/// The vector of a V2 packet of any type. Empty if the packet is too short.
std::optional<engine::Vec3> decodeBinary(engine::Bytes packet);
/// Decodes by the board's model. A packet that is short or of an unknown type changes nothing.
void decodeInto(DeviceObject& device, engine::Bytes packet);

} // namespace input::packets
