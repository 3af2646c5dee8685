/*
 * Starts the link to the board stored in `DeviceListScript` and turns its status reports into one
 * of two results: the main menu once a characteristic is subscribed, or `failed`. `Connecting`
 * makes a new listener for each start, hands it to `BLEconnect`, and hears of a loss through the
 * listener's signal.
 */
#include "input/board/connecting.h"

#include "core/audio/bg_music_script.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/scene/quit.h"
#include "engine/services/input.h"
#include "engine/services/time.h"
#include "input/board/ble_connect.h"
#include "input/board/device_list_script.h"
#include "input/board/player2_search_and_connect.h"

namespace input {

void SensorStatusVimo::StatusUpdate(SensorStatus status) {
    SensorStatusUpdate::StatusUpdate(status);
    if (status == SensorStatus::SUBSCRIBED)
        core::MasterManager::quitToMainMenu();
    else if (status == SensorStatus::DISCONNECTED)
        vimoDisconnected();
}

void SensorStatusVimo::vimoDisconnected() {
    Player2SearchAndConnect::StopScan();
    core::bgMusicScript::destroyMusic();
    // The loss can come long after the connecting screen has closed, so a time scale changed by
    // the scene on show must not carry over.
    engine::time().setScale(1);
    lost.emit();
}

void Connecting::onStart() {
    if (core::ManagerScript::useAccelerometer)
        return;
    const Board& board = DeviceListScript::myVimoDevice;
    if (!board || !board->vimoSensorInfo) {
        failed.emit();
        return;
    }
    const auto listener = std::make_shared<SensorStatusVimo>();
    // The connection shares the listener, which can outlive this screen. The subscription is
    // therefore held in a member beside the `this` that it captures.
    whenLost_ = listener->lost.listen([this] { failed.emit(); });
    core::ManagerScript::logcat(" Connecting to :{} , {} , {}", board->Name, board->vimoSensorInfo->serviceUuid,
                                board->vimoSensorInfo->characteristicUuid);
    BLEconnect(listener).ConnectDevice(board);
}

void Connecting::onUpdate() {
    if (engine::input().pressed(engine::Key::Escape))
        engine::quit();
}

} // namespace input
