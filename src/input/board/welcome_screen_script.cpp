/*
 * Runs the search for player one's board as a chain: location check, pause, radio set-up, scan,
 * first match, connecting screen. Errors from the set-up and from the scan reach the same handler,
 * which reports them and can restart the chain once per run. The static flags outlive the
 * component: `ble_init` lets a later screen skip the set-up, while `StartScanning` clears the
 * flags that belong to a single search. Two static methods leave the chain, one to play with keys
 * and one to drop the boards and search anew.
 */
#include "input/board/welcome_screen_script.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/services/device.h"
#include "engine/services/radio.h"
#include "input/board/device_list_script.h"
#include "input/board/player2_search_and_connect.h"

#include <utility>

namespace input {
namespace {

using core::ManagerScript;
using core::MasterManager;

constexpr float pauseSeconds = 3;

void release(Board& board) {
    // The slot is emptied before the disconnect, so code that reacts to the loss finds no board
    // there. The local pointer keeps the record alive for the call, and an empty slot makes no
    // call.
    if (const Board released = std::exchange(board, nullptr))
        engine::radio().disconnect(released->Address);
}

} // namespace

void WelcomeScreenScript::StartScanning() {
    // Being static, this may still be set from an earlier welcome screen, and `StartScan` would
    // then return at once.
    scanStarted = false;
    vimoConnected = false;
    if (ManagerScript::useAccelerometer)
        return;
    searchChanged.emit(Search::Running);
    initializeAfterPause();
}

void WelcomeScreenScript::initializeAfterPause() {
    // A pause still pending is dropped, so calling this twice in quick succession runs `InitScan`
    // once.
    cancel(pause_);
    pause_ = after(pauseSeconds, &WelcomeScreenScript::InitScan);
}

void WelcomeScreenScript::InitScan() {
    if (ble_init)
        StartScan();
    else
        engine::radio().initialize(bind(*this, &WelcomeScreenScript::onInitialized),
                                   bind(*this, &WelcomeScreenScript::onRadioError));
}

void WelcomeScreenScript::onInitialized() {
    ManagerScript::logcat("ble initialize");
    ble_init = true;
    engine::radio().preferLowLatencyScan();
    engine::radio().preferHighPriorityConnections();
    StartScan();
}

void WelcomeScreenScript::onRadioError(const std::string& error) {
    ManagerScript::logcat("ble error: {}", error);
    // Lets a later `StartScan` through, and keeps `onDestroy` from stopping a scan that has
    // already failed.
    scanStarted = scanning_ = false;
    const bool switchedOff = error.find(engine::Radio::notEnabled) != std::string::npos;
    searchChanged.emit(switchedOff ? Search::BluetoothOff : Search::BluetoothUnavailable);
    if (!switchedOff)
        return;
    engine::radio().enable();
    // The first switched-off error schedules another `InitScan` after the pause. Later ones still
    // ask for Bluetooth to be enabled but wait for the user to start again.
    if (!std::exchange(retried_init, true))
        initializeAfterPause();
}

void WelcomeScreenScript::StartScan() {
    // Tests and sets the flag in one step, so repeated calls start one scan.
    if (std::exchange(scanStarted, true))
        return;
    ManagerScript::logcat("Scanning for device");
    scanning_ = true;
    searchChanged.emit(Search::Running);
    engine::radio().scan(bind(*this, &WelcomeScreenScript::onFound), bind(*this, &WelcomeScreenScript::onRadioError));
}

void WelcomeScreenScript::onFound(const std::string& address, const std::string& name) {
    const BLEdevice* model = ViMoSensorsList::modelNamed(name);
    if (!model)
        return;
    ManagerScript::logcat("found vimo device {}", name);
    if (vimoConnected)
        return;
    // The connecting screen reads this slot when it starts, so it must be filled before the scene
    // changes.
    DeviceListScript::myVimoDevice = std::make_shared<DeviceObject>(address, name, *model);
    StopScan();
    NextScreen();
}

void WelcomeScreenScript::StopScan() {
    ManagerScript::logcat("StopScan");
    // Tells `onDestroy` that nothing is left to stop when the scene change removes this component.
    scanning_ = false;
    engine::radio().stopScan();
}

void WelcomeScreenScript::NextScreen() {
    MasterManager::changeScene(core::ScenesStrings::ConnectingScreen);
}

void WelcomeScreenScript::continueWithoutBoard() {
    // The menu loads in the background, and a board found meanwhile would be hidden by the keys.
    engine::radio().stopScan();
    ManagerScript::useKeyBoard = true;
    MasterManager::quitToMainMenu();
}

void WelcomeScreenScript::searchAgain() {
    // A connected board does not advertise, and the keys would hide whatever board is found next.
    Player2SearchAndConnect::StopScan();
    release(DeviceListScript::myVimoDevice);
    release(DeviceListScript::playerTwo);
    // Cleared here without waiting for the link to report its loss, since a flag still set would
    // make player two's next `StartScan` return early.
    Player2SearchAndConnect::p2Connected = false;
    MasterManager::TwoPlayerModeEnabled = false;
    ManagerScript::useKeyBoard = false;
    MasterManager::changeScene(core::ScenesStrings::WelcomeScreen);
}

void WelcomeScreenScript::onDestroy() {
    if (scanning_)
        StopScan();
}

void CheckLocationAccess::onCreate() {
    // With location off, nothing is scanned until `EnableLocationAndStartScanning` is called.
    if (engine::device().locationEnabled())
        welcomeScreenScript->StartScanning();
    else
        locationDialog->setActive(true);
}

void CheckLocationAccess::EnableLocationAndStartScanning() {
    engine::device().startLocation();
    welcomeScreenScript->StartScanning();
}

} // namespace input
