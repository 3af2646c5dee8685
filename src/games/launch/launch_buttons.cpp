/*
 * Connects the launch buttons to scene changes, putting what the next scene needs in place before
 * it opens.
 */
#include "games/launch/launch_buttons.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "input/motion/vimo_config_manager.h"

namespace games {

void TemplateBtnScript::ClickWithSettings(const std::string& scene) const {
    // Must come before the scene change, so that the new scene finds these settings.
    store();
    changeScene(scene);
}

void TemplateBtnScript::changeScene(const std::string& scene) {
    core::ManagerScript::ChangeScene(scene);
}

void TemplateBtnScript::LoadMotionGame(const std::string& scene) {
    // The menu opened next takes the scene from this shared configuration, so it is set first.
    input::VimoConfigManager::Instance->CurrentConfig.AppConfig.GameScene = scene;
    core::MasterManager::changeScene(core::ScenesStrings::MotionGamesMenu);
}

void SaveBtnScript::goBackToFreeRide(const std::string& scene) {
    // Sensitivity isn't named, so it takes its default.
    core::LaunchSettings{.level = 0, .difficulty = 0, .time = 0}.store();
    core::MasterManager::changeScene(scene);
}

void SaveBtnScript::onStart() {
    const auto& user = accounts::LoginHelper::currentUser;
    userText->text = user ? "AS " + user->username : "(LOGIN)";
}

} // namespace games
