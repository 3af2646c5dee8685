/*
 * Thin static steps for buttons. Scene changes and the way back to the menu are handed to
 * MasterManager, so they share its analytics and its choice of menu.
 */
#include "core/navigation/basic_functions.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/stored_setting_keys.h"
#include "engine/scene/quit.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"

namespace core {

void BasicFunctions::openURL(std::string_view link) {
    // A failure is only logged; the caller is not told.
    if (!engine::device().openLink(std::string(link)))
        ManagerScript::logcatError("could not open {}", link);
}

void BasicFunctions::Unpause() {
    engine::time().setScale(1);
}

void BasicFunctions::backToMainMenu() {
    MasterManager::quitToMainMenu();
}

void BasicFunctions::quit() {
    engine::quit();
}

void BasicFunctions::changeScene(std::string_view scene) {
    MasterManager::changeScene(scene);
}

void VimoKidsGameScreenManger::changeScene(std::string_view scene) {
    MasterManager::changeScene(scene);
}

void ModeSelectionScript::selectGymMode() {
    MasterManager::mainMenuMode = MasterManager::MainMenuMode::GymMode;
    // Stored as well as set, because MasterManager::setMenuModeByStoredSettings can read the mode
    // back from the settings on the way to the menu and would otherwise undo the choice.
    engine::settings().setInt(StoredSettingKeys::isGymMode, 1);
}

void ModeSelectionScript::selectStandardMode() {
    MasterManager::mainMenuMode = MasterManager::MainMenuMode::vimoWorld;
    engine::settings().setInt(StoredSettingKeys::isGymMode, 0);
}

void TwoPlayersMenu::disableTwoPlayerMode() {
    // This flag is tested first when the main menu is chosen, so the other menus stay out of reach
    // until it is off.
    MasterManager::TwoPlayerModeEnabled = false;
}

} // namespace core
