/*
 * Steers the piece across the strip by tilt and decides when the game is lost. The movement
 * routine places the piece each frame while play is free, and onUpdate probes for ground below it.
 * A hit on an obstacle or missing ground sets the shared gameOver flag, which the ground, the
 * obstacles and the camera read for themselves.
 */
#include "games/runner/tetro_player_controller.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/physics_3d.h"
#include "engine/services/time.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"
#include "games/runner/runner_services.h"
#include "input/tilt/accel_manager_new.h"

namespace games::runner {
namespace {

// Takes a pointer to the member, so that callers can name a sound without first checking that the
// service exists.
void play(Sound SoundManager::*sound) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlaySound(sounds->*sound);
}

} // namespace

void TetroPlayerController::onCreate() {
    // The flag is shared by the whole class and would otherwise still be set from the game before.
    gameOver = false;
    if (!player)
        player = object();
}

void TetroPlayerController::onStart() {
    touchDisable = false;
    dir = {};
    start(movement());
}

bool TetroPlayerController::turning() const {
    return cameraController && cameraController->startToRotateCamera;
}

// Half of the side tiles, as they lie on both sides: 10 give 5 and 8 give 4.
int TetroPlayerController::reach() const {
    // Shrinks can outnumber the tiles that are left, and a negative reach would turn the steering round.
    return groundManager ? std::max(groundManager->realNumOfGround / 2, 0) : 0;
}

engine::Routine TetroPlayerController::movement() {
    while (true) {
        const bool free = !turning() && groundManager && groundManager->finishMoveGround && !touchDisable;
        if (free && player) {
            // A zero dir means that the tilt steers; fall() and a hit on an obstacle give it a
            // direction.
            if (dir == engine::Vec3{}) {
                const engine::Vec2 tilt = smoother.GlobalLowPass(input::AccelManagerNew::getClampedAngleAsRatio());
                engine::Vec3 place = player->position();
                // The tilt sets a place, not a speed: with a reach of 5, a ratio of 0.5 puts the
                // piece at z -2.5, and a level device brings it back to 0.
                place.z = -tilt.x * static_cast<float>(reach());
                player->setPosition(place);
            } else {
                player->move(dir * movingSpeedOfPlayer * engine::time().delta());
            }
        }
        co_await engine::nextFrame();
    }
}

void TetroPlayerController::onUpdate() {
    // Trigger colliders are left out, so they cannot pass for ground.
    if (player && !engine::physics3D().castRay(player->position(), -engine::axis::up, groundProbe, {.triggers = false}))
        fall();
    // A turn spans many frames, and the guard keeps the speed from rising on each of them.
    if (turning() && enableCheck) {
        enableCheck = false;
        movingSpeedOfPlayer += movingSpeedIncreaseOfPlayer;
        start(WaitAndEnableCheck());
    }
}

// Runs again on every frame without ground, so each step must bear repeating; the sound does not,
// hence its own flag.
void TetroPlayerController::fall() {
    if (!isGameOverSoundPlay) {
        isGameOverSoundPlay = true;
        play(&SoundManager::gameOver);
    }
    gameOver = true;
    touchDisable = true;
    // A kinematic body ignores gravity, so the piece would hang in the air without this.
    if (auto* body = player->get<engine::Body3D>())
        body->setKinematic(false);
    movingSpeedOfPlayer = speedPlayerFalling;
    dir = -engine::axis::up;
}

engine::Routine TetroPlayerController::WaitAndEnableCheck() {
    co_await engine::seconds(guardWait);
    enableCheck = true;
}

void TetroPlayerController::onTriggerEnter3D(engine::Collider3D& other) {
    engine::Object& touched = other.object();
    if (touched.tag == "Obstacle") {
        play(&SoundManager::playerHitObstacle);
        touchDisable = true;
        // GroundManager answers this flag by collapsing the strip. Once the probe in onUpdate
        // finds no ground, fall() follows and plays the game-over sound.
        gameOver = true;
        dir = -engine::axis::right;
    } else if (touched.tag == "Item") {
        takeCoin(touched);
    }
}

void TetroPlayerController::takeCoin(engine::Object& coin) {
    play(&SoundManager::hitItem);
    // The new total is stored at once, so the coin is kept even if the game ends right after.
    if (CoinManager::Instance)
        CoinManager::Instance->AddCoins(1);
    if (particle) {
        // The effect is an object of its own at the coin's place, so it plays on after the coin is
        // destroyed and is removed after effectLength.
        engine::Object& effect = engine::spawn(particle, coin.position());
        if (auto* sparks = effect.get<engine::ParticleEmitter>())
            sparks->play();
        effect.destroy(effectLength);
    }
    coin.destroy();
}

} // namespace games::runner
