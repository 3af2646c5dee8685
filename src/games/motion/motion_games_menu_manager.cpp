#include "games/motion/motion_games_menu_manager.h"

#include "core/navigation/master_manager.h"
#include "input/motion/vimo_config_manager.h"

namespace games::motion {
namespace {

using Direction = input::VimoConfig::DirectionType;

void startGame(Direction direction) {
    if (!input::VimoConfigManager::IsConfigured())
        return;
    input::VimoConfig& config = input::VimoConfigManager::Instance->CurrentConfig;
    config.SensorConfig.SensorDirection = direction;
    config.GameplayConfig.Direction = direction;
    // Only a game's tile opens this menu; without one there is no game to start.
    if (config.AppConfig.GameScene.empty())
        core::MasterManager::quitToMainMenu();
    else
        core::MasterManager::changeScene(config.AppConfig.GameScene);
}

} // namespace

void MotionGamesMenuManager::startGameHorizontal() {
    startGame(Direction::Horizontal);
}

void MotionGamesMenuManager::startGameVertical() {
    startGame(Direction::Vertical);
}

} // namespace games::motion
