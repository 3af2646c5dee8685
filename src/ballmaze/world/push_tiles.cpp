/*
 * Trigger contacts act on the ball's body: a steady push, extra drag or a throw upwards. The
 * acceleration and jump tiles each share a static flag across their class, set by the first tile
 * to act and cleared in onStep, so that adjoining tiles do not add up.
 */
#include "ballmaze/world/push_tiles.h"

#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/tile_kit.h"

namespace Marblo {

void AccelerationTile::onStart() {
    Acceleration = MainGame::tuningFloat("acceleration_tile_force");
}

void AccelerationTile::onTriggerStay3D(engine::Collider3D& other) {
    if (actedThisStep)
        return;
    actedThisStep = true;
    if (PlayerController* ball = ballOf(other))
        if (auto* body = ball->object().get<engine::Body3D>())
            body->addForce(object().forward() * Acceleration);
}

void DragTile::onStart() {
    Drag = MainGame::tuningFloat("sand_tile_drag");
}

void DragTile::onTriggerEnter3D(engine::Collider3D& other) {
    if (auto* drag = other.object().getInParents<AdjustableDrag>())
        drag->ApplyDrag(Drag);
}

void DragTile::onTriggerExit3D(engine::Collider3D& other) {
    // Passes the same value that was applied on entry, which RemoveDrag needs to find it.
    if (auto* drag = other.object().getInParents<AdjustableDrag>())
        drag->RemoveDrag(Drag);
}

void JumpTile::onStart() {
    JumpVelocity = MainGame::tuningFloat("jump_tile_velocity");
}

void JumpTile::onTriggerEnter3D(engine::Collider3D& other) {
    PlayerController* ball = ballOf(other);
    if (!ball)
        return;
    // Comes before the flag test, so each touched spring moves even when another tile does the
    // throwing.
    tile_kit::trigger(object(), "spring");
    if (actedThisStep)
        return;
    actedThisStep = true;
    if (auto* body = ball->object().get<engine::Body3D>()) {
        // Cancels the fall first, so the throw does not depend on the landing speed. With a mass
        // of 1, a fall at 4 would otherwise cut a throw of 5 down to 1.
        body->velocity.y = 0;
        body->addImpulse({0, JumpVelocity, 0});
    }
    if (auto* source = object().get<engine::AudioSource>())
        tile_kit::playEffect(*source, source->clip);
}

void JumpTile::Reset() {
    tile_kit::play(object(), "Idle");
}

} // namespace Marblo
