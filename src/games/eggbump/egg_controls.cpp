/*
 * Turns the player's tilt into the rotation of the bar and the egg, and handles the two kinds of
 * contact. A ball that meets the floor is put back and costs a life through eggLives. An egg that
 * meets the player moves elsewhere on the bar, scores, and may start the next level through
 * eggLevel.
 */
#include "games/eggbump/egg_controls.h"

#include "core/log/manager_script.h"
#include "core/ui/effects.h"
#include "engine/audio/audio.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/input.h"
#include "engine/services/random.h"
#include "games/eggbump/egg_level.h"
#include "games/eggbump/egg_manager.h"
#include "input/tilt/accel_manager_new.h"

#include <glm/gtc/quaternion.hpp>

namespace games::eggbump {

namespace {

engine::Quat tipped(float degrees) {
    return engine::turnAbout(engine::axis::forward, degrees);
}

} // namespace

void eggGroundControl::onStep() {
    const float x = input::AccelManagerNew::getClampedAngleAsRatio().x;
    // Compared with the last accepted value, not the last reading, so a slow drift still counts
    // once it adds up. From 0, a reading of 0.15 is ignored and 0.25 is taken.
    if (std::abs(x - lastRotateX) > maxNoiseDelta) {
        lastRotateX = x;
        // Leaning right lowers the right end: a clockwise turn.
        targetRotation = tipped(-(x * static_cast<float>(sensitivity)));
    }
    // Runs even when the target stays. At a share of 0.3, two steps cover 51% of the way to a
    // fixed target.
    currentRotation = glm::slerp(currentRotation, targetRotation, rotationSpeed);
    object().setLocalRotation(currentRotation);
}

void eggEggTilt::onUpdate() {
    // The keyboard axis skips the low-pass filter, which only the sensor reading goes through.
    rotateX = core::ManagerScript::useKeyBoard
                  ? engine::input().axis("Horizontal")
                  : smoother_.GlobalLowPass(input::AccelManagerNew::getClampedAngleAsRatio()).x;
    if (std::abs(rotateX - lastRotateX) > maxNoiseDelta) {
        lastRotateX = rotateX;
        // At a ratio of 1 and a sensitivity of 23 the target is -46 degrees.
        targetRotation = tipped(rotateX * -2 * static_cast<float>(sensitivity));
    }
    currentRotation = glm::slerp(currentRotation, targetRotation, followShare);
    object().setLocalRotation(currentRotation);
}

void eggBallControl::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().tag != "floor")
        return;
    if (fallSound)
        engine::playOnce(fallSound);
    object().setLocalRotation({});
    object().setLocalPosition({});
    if (auto* body = object().get<engine::Body2D>()) {
        body->velocity = {};
        body->angularVelocity = 0;
    }
    // Comes last because losing the final life restarts the game, which puts the level's ball at
    // ballStart; that position must stand.
    if (eggLives::instance)
        eggLives::instance->removeLife();
}

void eggCollider::relocateEgg(bool counts) {
    engine::Object& moved = egg ? *egg : object();
    const engine::Vec3 old = moved.localPosition();
    if (counts) {
        if (audioSource)
            audioSource->play();
        ++eggPoints::points;
        const int perLevel = eggManager::instance ? eggManager::instance->levelFinishScore : 10;
        // With 10 per level, the tenth point calls nextLevel, which sets the points back to 0
        // unless the game is over. levelFinishScore is a divisor and must not be 0.
        if (eggPoints::points % perLevel == 0 && eggLevel::instance)
            eggLevel::instance->nextLevel();
        if (sunny) {
            // Uses the place the egg is leaving, read before the move.
            sunny->setLocalPosition({old.x + sunnyShift, sunny->localPosition().y, 0});
            if (auto* fade = sunny->get<core::sunnyAnimation>())
                fade->restartAnimation();
        }
    }
    // Drawn after a level-up has shortened the bar, so that the egg stays on it.
    const int half = eggLevel::groundLength / 2;
    const int x = half > 0 ? engine::random().integer(-half, half) : 0;
    moved.setLocalPosition({static_cast<float>(x), old.y, 0});
}

void eggCollider::placeOnBar() {
    engine::Object& moved = egg ? *egg : object();
    // Before eggLevel has first set the length it is 0, and the egg goes to the middle.
    const int half = eggLevel::groundLength / 2;
    const int x = half > 0 ? engine::random().integer(-half, half + 1) : 0;
    moved.setLocalPosition({static_cast<float>(x), moved.localPosition().y, 0});
}

void eggCollider::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().tag == "Player")
        relocateEgg(true);
}

// If the egg is still touching the player, it moves on again without a second point.
void eggCollider::onTriggerStay(engine::Collider2D& other) {
    if (other.object().tag == "Player")
        relocateEgg(false);
}

} // namespace games::eggbump
