#pragma once

#include "core/navigation/master_manager.h"
#include "training/tasks/menu_game.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// One stretch of a gym workout.
struct GymSession {
    MenuGame gymGame = MenuGame::training;
    core::MasterManager::difficultyEnum difficulty = core::MasterManager::difficultyEnum::EASY;
    float duration = 0;                    ///< Seconds; with 0 or less it ends by itself.
    DifficultyTemplate difficultyTemplate; ///< When not empty, its tasks are drawn with this.
    TaskList gymTasksQueue;                ///< Gets the results once it has been played.
};

} // namespace training
