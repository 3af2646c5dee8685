/*
 * Stores the chosen difficulty, then starts a training at once or, for other game types, shows the
 * start button; ResetBtns clears the stored choice.
 */
#include "training/menus/choose_difficulty_btn.h"

#include "training/menus/main_menu_manager.h"

namespace training {

using core::MasterManager;

void ChooseDifficultyBtn::chooseDifficulty(MasterManager::difficultyEnum difficulty) {
    MasterManager::selectedDifficulty = difficulty;
    // The exchange returns the old value of pushed, so only the first choice after a reset
    // activates the start button.
    if (MasterManager::gameType == MasterManager::GameType::training)
        MainMenuManager::startGameDifficulty(difficulty);
    else if (!std::exchange(pushed, true))
        startBtn->setActive(true);
}

void ChooseDifficultyBtn::ResetBtns() {
    object().setLocalPosition(position_);
    pushed = false;
    buttons->setAllUp();
    MasterManager::selectedDifficulty = MasterManager::difficultyEnum::NA;
}

} // namespace training
