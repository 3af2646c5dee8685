#pragma once

#include "input/board/device_object.h"
#include "input/board/packets.h"
#include "input/board/sensor_status_update.h"

namespace input {

/// The link to one board: connects, subscribes and writes every packet into the board's record. There is no time-out
/// and no reconnection. The radio's callbacks keep the listener and the record alive, so this object may go at once.
/// Without a record, nothing here does anything.
class BLEconnect {
public:
    explicit BLEconnect(std::shared_ptr<SensorStatusUpdate> listener) : listener_(std::move(listener)) {}

    void ConnectDevice(const Board& device) const;
    void SubscribeDevice(const Board& device, std::string_view service, std::string_view characteristic) const;

    static void parseDataPacket(DeviceObject& device, engine::Bytes packet) { packets::decodeInto(device, packet); }
    static std::optional<engine::Vec3> getAccelVector(std::string_view text) { return packets::decodeText(text); }
    static std::optional<engine::Vec3> parseAccelPacket(engine::Bytes packet) { return packets::decodeBinary(packet); }
    static std::optional<engine::Vec3> parseGyroPacket(engine::Bytes packet) { return packets::decodeBinary(packet); }

    static void SendByteToSensor(const Board& device, std::string_view service, std::string_view characteristic,
                                 std::uint8_t byte);
    static void RequestGyroStream(const Board& device);
    static void StopGyroStream(const Board& device);
    /// The level arrives in the record's `Battery` a little later.
    static void RequestBattary(const Board& device);

private:
    std::shared_ptr<SensorStatusUpdate> listener_;
};

} // namespace input
