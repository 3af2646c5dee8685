#pragma once

#include "training/tasks/menu_game.h"

namespace training {

/// How one game of a workout went.
struct ScoreClass {
    MenuGame game = MenuGame::training;
    float score = 0; ///< Per cent for training and balance; for golf, the level reached.
    float weight = 1;
};

} // namespace training
