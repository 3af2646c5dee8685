/*
 * Runs the pieces that meet in the tower: floors rise with the manager's scroll, the ball moves
 * sideways on them, and the ceiling decides by tag what becomes of whatever reaches the top. They
 * share state through TowerGameManager and through the physics layer settings. An eaten food
 * switches off contact between ball and floors there, so it must live on, hidden, until its
 * delayed call switches it back.
 */
#include "games/tower/tower_pieces.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_2d.h"
#include "engine/services/time.h"
#include "games/tower/tower_background.h"
#include "games/tower/tower_game_manager.h"
#include "games/tower/tower_hud.h"
#include "input/tilt/accel_manager_new.h"

#include <numbers>

namespace games {

namespace {

bool isFloor(const engine::Collider2D& collider) {
    return collider.object().tag == "floor";
}

void setBallMeetsFloors(bool meets) {
    engine::physics2D().setLayersCollide(TowerLayers::ball, TowerLayers::floors, meets);
}

} // namespace

void TowerFloor::onStep() {
    // The scroll is a distance per step, but velocity is per second: 0.05 a step, with steps of
    // 0.02 seconds, becomes 2.5.
    if (auto* body = object().get<engine::Body2D>())
        body->velocity = {0, TowerGameManager::tempspeed / engine::Time::step};
}

void TowerPlayerController::onStart() {
    instance = *this;
    if (!body)
        body = object().get<engine::Body2D>();
    body->continuous = true;
}

void TowerPlayerController::onStep() {
    const float sideways = input::AccelManagerNew::getClampedAngleAsRatio().x * sensitivity;
    // Setting the vertical speed to 0 on each step keeps a fall from gathering speed from one step
    // to the next.
    body->velocity = {sideways, 0};
    // Rolling right turns the ball clockwise, hence the minus: 4 units a second at radius 0.4 is
    // 10 radians, about 573 degrees, a second.
    body->angularVelocity = -sideways / radius * 180 / std::numbers::pi_v<float>;
}

void TowerPlayerController::onCollisionStay(const engine::Collision2D& collision) {
    if (isFloor(collision.other)) {
        // Contact is reported for as long as it lasts, so the flag limits the sound to the
        // landing.
        if (TowerGameManager::ballInAir)
            engine::playOnce(engine::AudioClip("tower/land"), 0.5f);
        TowerGameManager::ballInAir = false;
    }
}

void TowerPlayerController::onCollisionExit(const engine::Collision2D& collision) {
    if (isFloor(collision.other))
        TowerGameManager::ballInAir = true;
}

void Ceiling::onTriggerEnter(engine::Collider2D& other) {
    engine::Object& entering = other.object();
    if (entering.tag == "Player") {
        if (TowerGameManager::instance)
            TowerGameManager::instance->GameOver();
    } else if (entering.tag == "Respawn") {
        if (auto* tile = entering.get<attachToBottom>())
            if (tile->otherbg)
                tile->otherbg->get<attachToBottom>()->pop(entering);
    } else if (entering.tag == "PickUp") {
        entering.destroy();
    } else if (entering.tag == "floor") {
        // The leaving floor still counts among the ten, so the screen keeps about nine below it.
        if (TowerGameManager::instance)
            TowerGameManager::instance->makeFloor();
        entering.destroy();
        Points::AddPoint();
        engine::playOnce(engine::AudioClip("tower/point"), 0.4f);
    }
}

void PickUp::onCreate() {
    engine::physics2D().setLayersCollide(TowerLayers::food, TowerLayers::backdrop, false);
}

void PickUp::onTriggerEnter(engine::Collider2D& other) {
    if (eaten_ || other.object().tag != "Player")
        return;
    // The food may have several colliders, and this keeps a further touch from starting the effect
    // again.
    eaten_ = true;
    for (auto* sprite : object().getAll<engine::Sprite>())
        sprite->setEnabled(false);
    for (auto* collider : object().getAll<engine::Collider2D>())
        collider->setEnabled(false);
    // Off its floor, so that the floor leaving at the top cannot take the end of the super mode with it.
    object().setParent(nullptr);
    if (blast)
        engine::spawn(blast, object().position(), engine::turnAbout(engine::axis::right, -90));
    // This acts on whole layers, so floors made during the super mode let the ball through as
    // well.
    setBallMeetsFloors(false);
    if (TowerGameManager::instance)
        TowerGameManager::instance->isSuperMode = true;
    engine::playOnce(engine::AudioClip("tower/star"));
    after(TowerGameManager::superModeDuration, &PickUp::destroyMe);
}

void PickUp::destroyMe() {
    setBallMeetsFloors(true);
    if (TowerGameManager::instance)
        TowerGameManager::instance->StopSuperMode();
    object().destroy();
}

void Blast::onStart() {
    after(lifetime, &Blast::destroyMe);
}

void Blast::destroyMe() {
    object().destroy();
}

} // namespace games
