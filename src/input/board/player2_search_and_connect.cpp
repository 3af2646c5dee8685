/*
 * Scans for a second board, stores the first match, and links to it on request. Both flags are
 * static, so a scan or a link is known across scenes and neither is started twice. Status reports
 * from the link pass through a relay, which clears `p2Connected` on a loss and so allows a new
 * scan.
 */
#include "input/board/player2_search_and_connect.h"

#include "core/log/manager_script.h"
#include "engine/scene/scene.h"
#include "input/board/ble_connect.h"
#include "input/board/device_list_script.h"

#include <utility>

namespace input {
namespace {

using core::ManagerScript;

/// The link outlasts the scene whose listener asked for it. Its loss then goes to the listener of the scene on show.
class SecondBoardRelay : public SensorStatusUpdate {
public:
    explicit SecondBoardRelay(engine::Handle<SensorStatusUpdate> listener) : listener_(listener) {}

    void StatusUpdate(SensorStatus status) override {
        if (status == SensorStatus::DISCONNECTED) {
            // Cleared before the listener is told, so that a listener which searches or connects
            // again at once is not turned away by the flag.
            Player2SearchAndConnect::p2Connected = false;
            // A replacement is sought only if the first listener is gone. With no search component
            // in the scene either, the base class just logs the status.
            if (const auto* search = listener_ ? nullptr : engine::find<Player2SearchAndConnect>())
                listener_ = search->pTwoManagerSensorUpdate;
        }
        if (listener_)
            listener_->StatusUpdate(status);
        else
            SensorStatusUpdate::StatusUpdate(status);
    }

private:
    engine::Handle<SensorStatusUpdate> listener_;
};

} // namespace

void Player2SearchAndConnect::StartScan() {
    if (scanStarted || p2Connected)
        return;
    scanStarted = true;
    ManagerScript::logcat("searching another device");
    engine::radio().scan(bind(*this, &Player2SearchAndConnect::onFound), [](const std::string& error) {
        ManagerScript::logcat("ble error: {}", error);
        // Without this, a failed scan would block every later `StartScan`.
        scanStarted = false;
    });
}

void Player2SearchAndConnect::onFound(const std::string& address, const std::string& name) {
    const BLEdevice* model = ViMoSensorsList::modelNamed(name);
    if (!model)
        return;
    ManagerScript::logcat("found another vimo device {}", name);
    // The record is stored before `FOUND` goes out, so a listener can call `connectToPlayerTwo`
    // from within its handler.
    DeviceListScript::playerTwo = std::make_shared<DeviceObject>(address, name, *model);
    StopScan();
    pTwoManagerSensorUpdate->StatusUpdate(SensorStatus::FOUND);
}

void Player2SearchAndConnect::StopScan() {
    scanStarted = false;
    engine::radio().stopScan();
}

void Player2SearchAndConnect::connectToPlayerTwo() {
    // The flag is set before the connection is made, so a second call while the first is still
    // under way does nothing.
    if (!std::exchange(p2Connected, true))
        BLEconnect(std::make_shared<SecondBoardRelay>(pTwoManagerSensorUpdate))
            .ConnectDevice(DeviceListScript::playerTwo);
}

void Player2SearchAndConnect::onDestroy() {
    // `stopScan` does not say whose scan it ends, so it is called only if one was started for
    // player two.
    if (scanStarted)
        StopScan();
}

} // namespace input
