/*
 * Drives independent menu toys and the setters for a body. A dot runs through a cycle: a touch
 * hides it, a timer waits, and onUpdate then raises its alpha frame by frame. The loading
 * animation is a chain: a ball entering the trigger spawns its successor and is destroyed on
 * leaving, with its own flag linking the two events.
 */
#include "games/toys/menu_toys.h"

#include "core/log/manager_script.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/number_text.h"
#include "engine/services/time.h"
#include "input/tilt/accel_manager_new.h"

#include <cmath>
#include <optional>

namespace games {
namespace {

/// The value that a setter's text asks for, if any.
std::optional<float> amount(const std::string& text) {
    if (text.empty())
        return 0.0f;
    const std::optional<float> value = engine::parseFloat(text);
    // NaN compares false with 0, so the finite check has to reject it, along with infinity.
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    return value;
}

} // namespace

void menuBallPlayerControler::onUpdate() {
    if (!active)
        return;
    if (auto* body = object().get<engine::Body2D>())
        body->addForce(input::AccelManagerNew::getClampedAngleAsRatio() * speed);
}

void menuBallPlayerControler::TurnTrailsOn(bool on) {
    // Dropping the pending start lets a quick switch-off hold, and leaves a single start when
    // switched on twice.
    cancel(trailsDue_);
    auto trails = object().getAllInChildren<engine::ParticleEmitter>(engine::Search::Everything);
    if (!on) {
        for (auto* trail : trails)
            trail->stop();
        return;
    }
    trailsDue_ = after(trailDelay, [this] {
        for (auto* trail : object().getAllInChildren<engine::ParticleEmitter>(engine::Search::Everything))
            trail->play();
    });
}

void menuGameEfible::onStart() {
    if (const auto* look = object().get<engine::Graphic>()) {
        shown_ = look->color;
        hidden_ = look->color.withAlpha(0);
    }
}

void menuGameEfible::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().tag != "Player")
        return;
    if (auto* look = object().get<engine::Graphic>())
        look->color = hidden_;
    // A touch during the cycle hides the dot again but starts no second timer.
    if (animating_)
        return;
    animating_ = true;
    // With the defaults the dot stays hidden for 3 - 1 = 2 seconds and then fades in for 1; a fade
    // longer than the whole gets no wait.
    after(std::max(secondsToDisappear - appearAnimationSeconds, 0.0f), &menuGameEfible::startFade);
}

void menuGameEfible::startFade() {
    // At least 1 step, because 0 means that no fade runs, and animating_ would then never be
    // cleared.
    fadeSteps_ = std::max(static_cast<int>(std::lround(appearAnimationSeconds * engine::Time::framesPerSecond)), 1);
    fadeStep_ = 0;
}

void menuGameEfible::onUpdate() {
    if (fadeSteps_ == 0)
        return;
    ++fadeStep_;
    // At step 15 of 60, an original alpha of 1 gives 0.25.
    if (auto* look = object().get<engine::Graphic>())
        look->color = shown_.withAlpha(shown_.a * static_cast<float>(fadeStep_) / static_cast<float>(fadeSteps_));
    if (fadeStep_ >= fadeSteps_) {
        fadeSteps_ = 0;
        animating_ = false;
    }
}

void LoadingBall::onUpdate() {
    if (auto* body = object().get<engine::Body2D>())
        body->addTorque(-speed);
}

void LoadingBall::destroySelf() {
    object().destroy();
}

void eggInstantiate::onTriggerEnter(engine::Collider2D& other) {
    // Only a loading ball makes the next one; anything else passes unnoticed.
    auto* ball = other.object().getInParents<LoadingBall>();
    if (!ball || ball->triggered || !instObj)
        return;
    core::ManagerScript::logcat("enter");
    // Set before the spawn, so a ball that enters again or has several colliders makes one
    // successor.
    ball->triggered = true;
    if (parent)
        engine::spawn(instObj, *parent, parent->toLocal(spawnPosition));
    else
        engine::spawn(instObj, spawnPosition);
}

void eggInstantiate::onTriggerExit(engine::Collider2D& other) {
    auto* ball = other.object().getInParents<LoadingBall>();
    // A ball that made no successor is kept, since destroying it would end the chain.
    if (!ball || !ball->triggered)
        return;
    core::ManagerScript::logcat("destroy");
    ball->destroySelf();
}

void pushRigidBody::nod() {
    if (auto* body = object().get<engine::Body2D>())
        body->addForce({pushVector.x, pushVector.y});
}

void RigidBodySetter::setMass(const std::string& text) {
    // The test is whether a value is there, not how large it is, so 0 is written too.
    if (const auto value = amount(text); value && rb)
        rb->mass = *value;
}

void RigidBodySetter::setLinearDrag(const std::string& text) {
    if (const auto value = amount(text); value && rb)
        rb->drag = *value;
}

void RigidBodySetter::setAngularDrag(const std::string& text) {
    if (const auto value = amount(text); value && rb)
        rb->angularDrag = *value;
}

} // namespace games
