/*
 * Fills one catalogue with the app's scenes by passing it to the function of each feature in turn.
 */
#include "scenes/catalogue.h"

#include "core/navigation/scenes_strings.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/catch/catch_scenes.h"
#include "scenes/cloud/cloud_scenes.h"
#include "scenes/crop/crop_scene.h"
#include "scenes/eggbump/eggbump_scenes.h"
#include "scenes/games/game_menus.h"
#include "scenes/golf/golf_scenes.h"
#include "scenes/gym/gym_scenes.h"
#include "scenes/login/login_scenes.h"
#include "scenes/maze/maze_scenes.h"
#include "scenes/menu/main_menu.h"
#include "scenes/motion/motion_scenes.h"
#include "scenes/paddle/paddle_scenes.h"
#include "scenes/pipe/pipe_scenes.h"
#include "scenes/runner/runner_scenes.h"
#include "scenes/settings/settings_scenes.h"
#include "scenes/start/start_scenes.h"
#include "scenes/stats/stats_scenes.h"
#include "scenes/tower/tower_scenes.h"
#include "scenes/toys/toy_scenes.h"
#include "scenes/training/training_game.h"

namespace scenes {

// The catalogue is the caller's and is added to in place. A new feature needs its header above and
// its call here, or this function leaves its scenes out.
void addAll(engine::Scenes& catalogue) {
    addStartScenes(catalogue);
    addCloudScenes(catalogue);
    addSettingsScenes(catalogue);
    // Added directly under its name, as there is no function for a group of training scenes here.
    // The builder is handed over and not called, so adding the scene builds nothing yet.
    catalogue.add(core::ScenesStrings::TrainingGame, buildTrainingGame);
    addGameMenus(catalogue);
    addGymScenes(catalogue);
    addCatchScenes(catalogue);
    addEggBumpScenes(catalogue);
    addGolfScenes(catalogue);
    addCropScenes(catalogue);
    addRunnerScenes(catalogue);
    addPipeScenes(catalogue);
    addMotionScenes(catalogue);
    addMenuScenes(catalogue);
    addLoginScenes(catalogue);
    addStatsScenes(catalogue);
    addTowerScenes(catalogue);
    addMazeScenes(catalogue);
    addPaddleScenes(catalogue);
    addToyScenes(catalogue);
    addBallMazeScenes(catalogue);
}

} // namespace scenes
