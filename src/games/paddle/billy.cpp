/*
 * Runs a paddle duel with a ball, paddles and goals. NewRound hides and stops the ball and
 * schedules serve, which shows it, launches it and sets inPlay_; from then on StayVertical
 * corrects its velocity after each frame's updates. A ball entering a goal starts the next round
 * and gives the opposite goal a point.
 */
#include "games/paddle/billy.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/utilities/math_utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/random.h"
#include "input/tilt/accel_manager_new.h"

#include <algorithm>

namespace games {
namespace {

engine::Vec2 randomHeading() {
    auto& random = engine::random();
    engine::Vec2 heading;
    // Dropping points outside the unit circle makes all directions equally likely, and dropping
    // those near the centre avoids normalizing a vector of almost no length.
    do
        heading = {random.between(-1, 1), random.between(-1, 1)};
    while (glm::length(heading) > 1 || glm::length(heading) < 1e-3f);
    return glm::normalize(heading);
}

} // namespace

void BillyBall::onStart() {
    NewRound();
}

void BillyBall::NewRound() {
    // Cleared first, so that StayVertical leaves the waiting ball alone.
    inPlay_ = false;
    if (auto* sprite = object().get<engine::Sprite>())
        sprite->setEnabled(false);
    auto& body = object().require<engine::Body2D>();
    body.velocity = {};
    object().setLocalPosition({startingPoint.x, startingPoint.y, 0});
    // Drops a serve that is still pending, so that calling NewRound again within the delay leads
    // to one serve, not two.
    cancelCalls();
    after(serveDelay, &BillyBall::serve);
}

void BillyBall::serve() {
    if (auto* sprite = object().get<engine::Sprite>())
        sprite->setEnabled(true);
    object().setLocalPosition({startingPoint.x, startingPoint.y, 0});
    object().require<engine::Body2D>().velocity = randomHeading() * ballSpeed;
    inPlay_ = true;
}

void BillyBall::onLateUpdate() {
    StayVertical();
}

void BillyBall::StayVertical() {
    if (!inPlay_)
        return;
    auto& body = object().require<engine::Body2D>();
    engine::Vec2 velocity = body.velocity;
    // A velocity of (5.9, 0.5) becomes (5.9, 0.8) and is then scaled back to speed 6, about (5.95,
    // 0.81). An exactly level path is pushed upwards.
    if (std::abs(velocity.y) < verticalThresHold)
        velocity.y += correctionSteps * (velocity.y < 0 ? -1.0f : 1.0f);
    // Rescaling each frame undoes any speed gained or lost in collisions; a ball at a standstill
    // has no direction to scale.
    if (glm::length(velocity) > 1e-4f)
        body.velocity = glm::normalize(velocity) * ballSpeed;
}

void BillyCompController::onUpdate() {
    if (!ball)
        return;
    const engine::Vec3 at = object().position();
    // A share above 1 would carry the paddle past the ball. At 0.05, a gap of 2 closes by 0.1 in a
    // frame.
    const float follow = std::clamp(speed, 0.0f, 1.0f);
    object().setPosition({at.x + (ball->position().x - at.x) * follow, at.y, 0});
}

void BillyPlayerControler::onUpdate() {
    const engine::Vec2 smoothed = SensorNoiseFilters.GlobalLowPass(input::AccelManagerNew::getClampedAngleAsRatio());
    xAccel = smoothed.x * sensitivity;
    if (body)
        body->velocity = {xAccel, 0};
}

void BillyGoal::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().tag != "circle")
        return;
    if (ball)
        ball->NewRound();
    if (oponentGoal)
        oponentGoal->WonGoal();
    engine::playOnce(engine::AudioClip("paddle/goal"));
}

void BillyPaddleAngles::onCollisionEnter(const engine::Collision2D& hit) {
    // Negative when the ball is left of the paddle's position. It goes only to the log and does
    // not alter the bounce.
    const float along = hit.other.object().position().x - object().position().x;
    core::ManagerScript::logcat("x: {}", core::ExtensionMethods::Remap(along, 0, width, 0, 1));
    engine::playOnce(engine::AudioClip("paddle/hit"), 0.7f);
}

void BillyGameManager::Exit() {
    core::MasterManager::quitToMainMenu();
}

} // namespace games
