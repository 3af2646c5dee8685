/*
 * Ties the ball's existence to the state of the game and passes on its arrival at the goal. Each
 * step compares whether the game runs with whether a player exists, and acts only when the two
 * disagree, so a ball is not spawned on top of an existing one.
 */
#include "ballmaze/world/start_position.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/player_controller.h"

namespace Marblo {

PlayerController* MapObject::ballOf(engine::Collider3D& other) {
    // The collider may sit on a child of the ball, so its parents are searched before the object
    // that owns its physics body. Null means that something else touched the tile.
    if (auto* ball = other.object().getInParents<PlayerController>())
        return ball;
    if (engine::Body3D* body = other.body())
        return body->object().get<PlayerController>();
    return nullptr;
}

void StartPosition::onStep() {
    if (!CommonData::mainGame)
        return;
    MainGame& game = *CommonData::mainGame;
    const bool running = game.isGameRunning();
    if (running && !game.player) {
        engine::Object& ball = game.SpawnPlayer();
        ball.setPosition(object().position() + kStartOffset);
        ball.setRotation({});
    } else if (!running && game.player) {
        game.DestroyPlayer();
    }
}

// Only removes the ball; while the game runs, onStep spawns the next one once player is empty.
void StartPosition::Reset() {
    if (CommonData::mainGame && CommonData::mainGame->player)
        CommonData::mainGame->DestroyPlayer();
}

void GoalTile::onTriggerEnter3D(engine::Collider3D& other) {
    if (PlayerController* ball = ballOf(other))
        ball->HandleGoalCollision();
}

} // namespace Marblo
