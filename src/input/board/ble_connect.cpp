/*
 * Runs a board's link as a chain of radio callbacks: a connection reports CONNECTED and
 * subscribes, a subscription reports SUBSCRIBED, and the packets that follow are decoded into the
 * board's record. The service and characteristic come from the record's vimoSensorInfo, so that
 * has to be set before connecting or sending a stream command. The battery is read on request,
 * apart from that chain.
 */
#include "input/board/ble_connect.h"

#include "core/log/manager_script.h"
#include "input/board/welcome_screen_script.h"

namespace input {
namespace {

using core::ManagerScript;

engine::Characteristic locate(const DeviceObject& device, std::string_view service, std::string_view characteristic) {
    return {device.Address, std::string(service), std::string(characteristic)};
}

// Without a model there is no characteristic to write to, so the command is silently dropped.
void sendCommand(const Board& device, std::uint8_t command) {
    if (device && device->vimoSensorInfo)
        BLEconnect::SendByteToSensor(device, device->vimoSensorInfo->serviceUuid,
                                     device->vimoSensorInfo->characteristicUuid, command);
}

} // namespace

void BLEconnect::ConnectDevice(const Board& device) const {
    if (!device || !device->vimoSensorInfo)
        return;
    engine::radio().connect(
        device->Address,
        [link = *this, device](const engine::Characteristic&) {
            // Reported before the subscription is requested, so the listener hears CONNECTED ahead
            // of SUBSCRIBED.
            link.listener_->StatusUpdate(SensorStatus::CONNECTED);
            WelcomeScreenScript::vimoConnected = true;
            link.SubscribeDevice(device, device->vimoSensorInfo->serviceUuid,
                                 device->vimoSensorInfo->characteristicUuid);
        },
        [listener = listener_] { listener->StatusUpdate(SensorStatus::DISCONNECTED); });
}

void BLEconnect::SubscribeDevice(const Board& device, std::string_view service, std::string_view characteristic) const {
    // The record is enough here, as the caller names the service and characteristic itself.
    if (!device)
        return;
    ManagerScript::logcat("device {} trying subscribing to: {}, {}", device->Address, service, characteristic);
    engine::radio().subscribe(
        locate(*device, service, characteristic),
        [listener = listener_] { listener->StatusUpdate(SensorStatus::SUBSCRIBED); },
        [device](engine::Bytes packet) { parseDataPacket(*device, packet); });
}

void BLEconnect::SendByteToSensor(const Board& device, std::string_view service, std::string_view characteristic,
                                  std::uint8_t byte) {
    if (device)
        engine::radio().write(locate(*device, service, characteristic), {&byte, 1},
                              [] { engine::radio().log("## Write request Succeeded"); });
}

void BLEconnect::RequestGyroStream(const Board& device) {
    sendCommand(device, packets::startGyroscopeCommand);
}

void BLEconnect::StopGyroStream(const Board& device) {
    sendCommand(device, packets::stopGyroscopeCommand);
}

void BLEconnect::RequestBattary(const Board& device) {
    // No model is needed: the battery's service and characteristic are the same constants for each
    // board.
    if (!device)
        return;
    engine::radio().read(locate(*device, packets::batteryService, packets::batteryLevel),
                         [device](engine::Bytes value) {
                             // Calling front() on an empty value would be undefined, so an empty
                             // answer leaves the last level in place.
                             if (value.empty())
                                 return;
                             const int level = value.front();
                             ManagerScript::logcat("Battery {}", level);
                             device->setBatt(level);
                         });
}

} // namespace input
