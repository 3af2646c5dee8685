#pragma once

#include "core/navigation/master_manager.h"
#include "core/ui/popup_modal.h"
#include "training/tasks/menu_game.h"
#include "training/tasks/task_vimo.h"

namespace training {

class TabManager;

/// Sets up a training or a test on the main menu, and leads to the other menus. Its object is tagged "MainMenuManager".
class MainMenuManager : public engine::Component {
public:
    using gameType = MenuGame;

    static inline engine::Handle<MainMenuManager> instance;
    static inline gameType currentGameType = gameType::training;

    float delayForTraining = 0; ///< Seconds in which the user sees what was selected for them.
    engine::Handle<engine::Text> bodyPartsText;
    engine::Handle<engine::Button> StartTraining;
    engine::Handle<core::PopupModal> modal;

    static void startGameDifficulty(core::MasterManager::difficultyEnum difficulty);
    static void startTestSpecific(const TaskList& tasks);
    /// A training with no body part selected takes all the joints.
    void goToDifficultySelection(bool isTest);
    static void setMode(bool isTest);
    static void setAutomaticMode(bool enable) { core::MasterManager::isAutomaticTraining = enable; }
    void startTrainingClick();

    static void toggleBodyPartSelection(std::size_t index, bool state);
    void refreshStartButtonText();
    void startBtnSetInteractable(bool enable) { StartTraining->interactable = enable; }

    void quit();
    static void startPractice() { changeScene(core::ScenesStrings::Practice); }
    static void startNeuroOrtho();
    static void startBYOtraining() { changeScene(core::ScenesStrings::CustomMenu); }
    static void changeScene(std::string_view scene) { core::MasterManager::changeScene(scene); }

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    engine::Handle<TabManager> tabManager;
};

} // namespace training
