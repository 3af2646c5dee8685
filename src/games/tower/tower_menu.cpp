/*
 * Writes -1 over both stored results when the menu starts, before a button can open another scene.
 */
#include "games/tower/tower_menu.h"

#include "core/navigation/master_manager.h"
#include "engine/services/settings.h"
#include "games/tower/tower_hud.h"

namespace games {

void TowerMenu::onStart() {
    auto& stored = engine::settings();
    stored.setFloat(TowerKeys::time, -1);
    // Points count up from 0, so -1 cannot be mistaken for a real score.
    stored.setFloat(TowerKeys::points, -1);
    stored.save();
}

void TowerMenu::startGame() {
    core::MasterManager::changeScene(gameScene);
}

void TowerMenu::highScores() {
    core::MasterManager::changeScene(TowerKeys::scene);
}

void TowerMenu::quit() {
    core::MasterManager::quitToMainMenu();
}

} // namespace games
