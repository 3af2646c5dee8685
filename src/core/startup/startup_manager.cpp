/*
 * Routes the first screens by stored language, device and first run. Without a language,
 * LoadLangaugeFileStartup sets comingFromWelcomeScreen and opens the language screen;
 * leaveWhenReady later uses that flag to choose the next scene. LeaveStartup has to start after
 * it, or the language load would override a refusal.
 */
#include "core/startup/startup_manager.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/texts/localization_manager.h"
#include "engine/services/number_text.h"
#include "engine/services/settings.h"

#include <utility>

namespace core {

void LoadLangaugeFileStartup::onStart() {
    LocalizationManager& texts = LocalizationManager::getInstance();
    if (const std::string code = texts.getCurrentLangCode(); !code.empty()) {
        texts.setCurrentLang(code);
        return;
    }
    StartupManager::comingFromWelcomeScreen = true;
    ManagerScript::ChangeScene(ScenesStrings::Language);
}

void LeaveStartup::onStart() {
    // The last load asked for wins, and a refusal must win over the language screen.
    if (ManagerScript::deviceRefused)
        ManagerScript::ChangeScene(ScenesStrings::NotSupported);
    else if (!StartupManager::comingFromWelcomeScreen && !MasterManager::isRunOnProTab)
        ManagerScript::ChangeScene(ScenesStrings::WelcomeScreen);
}

engine::Routine StartupManager::leaveWhenReady() {
    // Checks once a frame and has no time limit, so the screen stays until the texts are ready.
    while (!LocalizationManager::getInstance().GetIsReady())
        co_await engine::nextFrame();
    ManagerScript::logcat("moving to nextScene");
    // Reads and clears the flag together, so a later language change returns to the settings.
    const bool firstRun = std::exchange(comingFromWelcomeScreen, false);
    MasterManager::changeScene(firstRun ? ScenesStrings::WelcomeScreen : ScenesStrings::Settings);
}

// Besides logging, this wipes every stored setting, the language included.
void StartupManager::debug() {
    ManagerScript::logcat("debug. requireSecondOK: {} secondOK: {}", engine::boolText(requireSecondOK),
                          engine::boolText(secondOK));
    ManagerScript::logcat("debug. GetIsReady(): {}", engine::boolText(LocalizationManager::getInstance().GetIsReady()));
    engine::settings().eraseAll();
}

} // namespace core
