/*
 * Turns the actions of the settings and language screens into calls on MasterManager,
 * LocalizationManager and the stored settings. The object keeps no choice of its own. A view mode
 * takes two steps: ToggleViewMode(bool) stores it, and ToggleViewMode() then brings it into force.
 */
#include "core/settings/settings_manager.h"

#include "core/navigation/basic_functions.h"
#include "core/navigation/repository_manager.h"
#include "core/texts/languages.h"
#include "core/texts/localization_manager.h"
#include "engine/services/settings.h"
#include "input/tilt/accel_manager_new.h"

namespace core {

// Leaves only the current language's marker on. The markers must stand in the same order as
// `languages`, since the index is all that links them.
void SettingsManager::onStart() {
    if (isLanguagesScreen)
        setGOOnOff->setAllOffExcept(languageIndex(LocalizationManager::getCurrentLangCode()));
}

void SettingsManager::BackToMenu() {
    MasterManager::quitToMainMenu();
}

void SettingsManager::BackToSettings() {
    MasterManager::changeScene(ScenesStrings::Settings);
}

void SettingsManager::BackToAdvancedSettings() {
    MasterManager::changeScene(ScenesStrings::SettingsAdvanced);
}

void SettingsManager::resetLanguagePreference() {
    LocalizationManager::getInstance().resetLanguagePreference();
}

void SettingsManager::setNewLang(std::string_view code) {
    LocalizationManager::getInstance().setCurrentLang(code);
}

void SettingsManager::setNewFont(std::string_view code) {
    LocalizationManager::setCurrentFont(code);
}

void SettingsManager::exitBtn() {
    // An unknown code would load nothing, and the language screen would never be left.
    setNewLang(languages[languageIndex(LocalizationManager::getCurrentLangCode())].code);
}

// The `else` matters: if the first call changes the mode at once, a second plain `if` would see
// gym mode and switch straight back.
void SettingsManager::toggleGymMode() {
    if (MasterManager::mainMenuMode == MasterManager::MainMenuMode::vimoWorld)
        ModeSelectionScript::selectGymMode();
    else if (MasterManager::mainMenuMode == MasterManager::MainMenuMode::GymMode)
        ModeSelectionScript::selectStandardMode();
}

void SettingsManager::ToggleViewMode() {
    RepositoryManager::reloadViewMode();
}

// Chooses between Home and Pro only, so a stored Kids view is overwritten either way.
void SettingsManager::ToggleViewMode(bool home) {
    engine::settings().setInt(StoredSettingKeys::PREF_VIEW_MODE, home ? VimoApp::VIMO_HOME : VimoApp::VIMO_PRO);
}

void SettingsManager::toggleRequireUserLogin(bool required) {
    engine::settings().setInt(StoredSettingKeys::PREF_REQUIREUSERLOGIN, required ? 1 : 0);
}

// No angle is passed along; RestoreDefaults stores the new one before it calls this.
void SettingsManager::UpdateVimoMaxAngleInAccelManager() {
    input::AccelManagerNew::UpdateVimoMaxAngle();
}

} // namespace core
