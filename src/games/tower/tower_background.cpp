/*
 * Scrolls the backdrop by the base speed, not tempspeed, so a fall does not hurry it, and restacks
 * its tiles.
 */
#include "games/tower/tower_background.h"

#include "games/tower/tower_game_manager.h"

namespace games {

void BackGround::onStep() {
    object().move({0, TowerGameManager::speed * share, 0});
}

void attachToBottom::pop(const engine::Object& partner) {
    const engine::Vec3 above = partner.position();
    object().setPosition({above.x, above.y - tileHeight, above.z});
}

} // namespace games
