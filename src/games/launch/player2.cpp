/*
 * Leads from the search for a second board to the two-player games. The manager scans and receives
 * status changes. A found board lights the button, a click on it connects, and the SUBSCRIBED
 * status opens the games. The static flags p2Connected and p2available carry this state between
 * the manager and the button.
 */
#include "games/launch/player2.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/services/number_text.h"
#include "training/menus/tab_manager.h"

namespace games {

using core::ManagerScript;
using input::Player2SearchAndConnect;

void Player2Manager::onStart() {
    if (!Player2SearchAndConnect::p2Connected)
        StartScanningForPlayerTwo();
    // An admin's button lights up without a board having been found.
    if (p2FAB && accounts::LoginHelper::isAdmin())
        p2FAB->SetAvailable(true);
}

void Player2Manager::ConnectPlayerTwo() {
    playerTwoScript->connectToPlayerTwo();
    if (accounts::LoginHelper::isAdmin())
        ConnectedToPlayerTwo();
}

void Player2Manager::ConnectedToPlayerTwo() {
    ManagerScript::logcat("player two connected");
    core::MasterManager::TwoPlayerModeEnabled = true;
    core::MasterManager::changeScene(core::ScenesStrings::Player2Games);
}

void Player2Manager::StatusUpdate(SensorStatus status) {
    SensorStatusUpdate::StatusUpdate(status);
    ManagerScript::logcat("StatusUpdate {}", input::nameOf(status));
    if (status == SensorStatus::DISCONNECTED) {
        // Cleared directly, because popUpWindow reaches p2available only through p2FAB, which may
        // be absent. Both flags are reset before the new scan begins.
        Player2SearchAndConnect::p2Connected = Player2ActionBtn::p2available = false;
        popUpWindow(false);
        StartScanningForPlayerTwo();
    } else if (status == SensorStatus::SUBSCRIBED) {
        ConnectedToPlayerTwo();
    } else if (status == SensorStatus::FOUND) {
        popUpWindow(true);
    }
}

void Player2Manager::popUpWindow(bool available) {
    ManagerScript::logcat("popup {}", engine::boolText(available));
    if (p2FAB)
        p2FAB->SetAvailable(available);
}

void Player2ActionBtn::onCreate() {
    // Read before recolour can paint over it, or the original colour would be lost.
    disabledColor = object().require<engine::Image>().color;
    ManagerScript::logcat("awake currentTab {}", training::TabManager::currentTab);
    if (training::TabManager::currentTab != gamesTab)
        object().setActive(false);
}

void Player2ActionBtn::ActionClick() {
    // An existing link goes straight to the games, a board only found is connected first, and
    // otherwise a message appears.
    if (Player2SearchAndConnect::p2Connected)
        Player2Manager::ConnectedToPlayerTwo();
    else if (p2available)
        p2Manager->ConnectPlayerTwo();
    else
        PopupMsg();
}

void Player2ActionBtn::SetAvailable(bool available) {
    p2available = available;
    // Before creation disabledColor hasn't been read yet, so only the flag is kept. onEnable
    // paints from it as well.
    if (created())
        recolour();
}

void Player2ActionBtn::recolour() {
    object().require<engine::Image>().color = p2available ? enabledColor : disabledColor;
}

} // namespace games
