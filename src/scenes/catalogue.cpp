#include "scenes/catalogue.h"

#include "core/navigation/scenes_strings.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/cloud/cloud_scenes.h"
#include "scenes/games/game_menus.h"
#include "scenes/login/login_scenes.h"
#include "scenes/menu/main_menu.h"
#include "scenes/settings/settings_scenes.h"
#include "scenes/start/start_scenes.h"
#include "scenes/training/training_game.h"

namespace scenes {

void addAll(engine::Scenes& catalogue) {
    addStartScenes(catalogue);
    addCloudScenes(catalogue);
    addSettingsScenes(catalogue);
    catalogue.add(core::ScenesStrings::TrainingGame, buildTrainingGame);
    addGameMenus(catalogue);
    addMenuScenes(catalogue);
    addLoginScenes(catalogue);
    addBallMazeScenes(catalogue);
}

} // namespace scenes
