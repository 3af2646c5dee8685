#include "scenes/catalogue.h"

#include "core/navigation/scenes_strings.h"
#include "scenes/cloud/cloud_scenes.h"
#include "scenes/games/game_menus.h"
#include "scenes/gym/gym_scenes.h"
#include "scenes/login/login_scenes.h"
#include "scenes/maze/maze_scenes.h"
#include "scenes/menu/main_menu.h"
#include "scenes/paddle/paddle_scenes.h"
#include "scenes/settings/settings_scenes.h"
#include "scenes/start/start_scenes.h"
#include "scenes/tower/tower_scenes.h"
#include "scenes/toys/toy_scenes.h"
#include "scenes/training/training_game.h"

namespace scenes {

void addAll(engine::Scenes& catalogue) {
    addStartScenes(catalogue);
    addCloudScenes(catalogue);
    addSettingsScenes(catalogue);
    catalogue.add(core::ScenesStrings::TrainingGame, buildTrainingGame);
    addGameMenus(catalogue);
    addGymScenes(catalogue);
    addMenuScenes(catalogue);
    addLoginScenes(catalogue);
    addTowerScenes(catalogue);
    addMazeScenes(catalogue);
    addPaddleScenes(catalogue);
    addToyScenes(catalogue);
}

} // namespace scenes
