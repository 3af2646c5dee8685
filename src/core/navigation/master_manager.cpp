/*
 * Loads scenes and works out which main menu to return to. changeScene can also report the scene
 * to analytics, while ChangeSceneWithoutCloudPublish only loads it. The way back to the menu runs
 * an optional hook, refreshes the mode from the settings, then picks a menu and loads it in the
 * background. That choice rests on the static mode and two-player flag, the repository's view mode
 * and, for children, the active scene.
 */
#include "core/navigation/master_manager.h"

#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"
#include "core/stored_setting_keys.h"
#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"

namespace core {
namespace {

/// Children come back from a game to the list of games, and from anywhere else to their first screen.
const char* kidsMenuAfter(std::string_view scene) {
    // Leaving Settings leads to vimoKids. A scene that is not listed here counts as a game and
    // leads to vimoKidsGamesList, so a new non-game screen has to be added.
    const bool outsideGames = scene == ScenesStrings::WelcomeScreen || scene == ScenesStrings::ConnectingScreen ||
                              scene == ScenesStrings::vimoKids || scene == ScenesStrings::Settings;
    return outsideGames ? ScenesStrings::vimoKids : ScenesStrings::vimoKidsGamesList;
}

/// Null in an unknown view mode.
const char* currentMainMenu() {
    // The order of these tests is the priority: two-player mode beats everything, the Pro view
    // ignores gym mode, and gym mode takes the place of the home and kids menus.
    if (MasterManager::TwoPlayerModeEnabled)
        return ScenesStrings::TwoPlayersMenu;
    if (RepositoryManager::IsViewModeIsVimoPro())
        return ScenesStrings::MainMenu;
    if (MasterManager::mainMenuMode == MasterManager::MainMenuMode::GymMode)
        return ScenesStrings::GymMenu;
    if (RepositoryManager::IsViewModeIsVimoHome())
        return ScenesStrings::vimoHome;
    return RepositoryManager::IsViewModeIsVimoKids() ? kidsMenuAfter(engine::activeScene().name()) : nullptr;
}

} // namespace

void MasterManager::onStart() {
    object().keepAcrossScenes();
    selectedBodyParts.fill(false);
    ManagerScript::logcat("CPU timer frequency: {}", engine::device().facts.processorTimerFrequency);
    ManagerScript::logcat("GPU timer frequency: {}", engine::device().facts.graphicsTimerFrequency);
}

void MasterManager::changeScene(std::string_view scene, bool async) {
    if (async)
        engine::scenes().loadInBackground(scene);
    else
        engine::scenes().load(scene);
    if (MyCloudManager::UseCloudAnalytics())
        engine::analytics().event("select_content",
                                  {{"content_type", std::string(scene)}, {"item_id", std::string(scene)}});
}

void MasterManager::ChangeSceneWithoutCloudPublish(std::string_view scene) {
    engine::scenes().loadInBackground(scene);
}

void MasterManager::quitToMainMenu() {
    // Runs before the menu is chosen, and so even when no menu is found and the current scene
    // stays.
    if (beforeReturnToMenu)
        beforeReturnToMenu();
    // Must precede currentMainMenu, which reads mainMenuMode.
    setMenuModeByStoredSettings();
    if (const char* menu = currentMainMenu())
        engine::scenes().loadInBackground(menu);
}

void MasterManager::setMenuModeByStoredSettings() {
    using enum MainMenuMode;
    // vimoHome and vimoKids are kept as they are. In the other modes the stored flag decides: 1
    // gives GymMode and 0 gives vimoWorld.
    if (mainMenuMode != vimoHome && mainMenuMode != vimoKids)
        mainMenuMode = engine::settings().getInt(StoredSettingKeys::isGymMode) != 0 ? GymMode : vimoWorld;
}

} // namespace core
