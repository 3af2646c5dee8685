#pragma once

#include "engine/math/color.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/template.h"

/// Toys for menus: a ball to roll, dots that it eats, and a rolling loading animation.
namespace games {

/// A ball that rolls with the tilt, with particle trails that can be switched on.
class menuBallPlayerControler : public engine::Component {
public:
    float speed = 1;      ///< The force at full tilt.
    float trailDelay = 0; ///< Seconds.
    bool active = true;

    void onUpdate() override;
    /// On: every particle effect under the ball starts after `trailDelay`. Off: they all stop at once.
    void TurnTrailsOn(bool on);
    void setActive(bool on) { active = on; }

private:
    engine::TaskId trailsDue_{};
};

/// A dot that the ball eats: it vanishes at a touch and fades back in.
class menuGameEfible : public engine::Component {
public:
    float secondsToDisappear = 3;
    float appearAnimationSeconds = 1;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    bool animating() const { return animating_; }

private:
    void startFade();

    engine::Color shown_, hidden_;
    bool animating_ = false;
    int fadeStep_ = 0, fadeSteps_ = 0; ///< Frames; none while no fade runs.
};

/// One ball of the loading animation: it rolls along, turned by a steady torque.
class LoadingBall : public engine::Component {
public:
    float speed = 1; ///< Torque.
    bool triggered = false;

    void onUpdate() override;
    void destroySelf();
};

/// Where each loading ball makes the next, once, and goes when it leaves.
class eggInstantiate : public engine::Component {
public:
    engine::Template instObj;
    engine::Handle<engine::Object> parent;
    engine::Vec3 spawnPosition; ///< In the world.

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
};

/// Gives its body a push when asked.
class pushRigidBody : public engine::Component {
public:
    engine::Vec3 pushVector; ///< x and y are used.

    void nod();
};

/// Sets a body's mass and drags from typed text: empty is 0, and what is no number or below 0 changes nothing.
class RigidBodySetter : public engine::Component {
public:
    engine::Handle<engine::Body2D> rb;

    void setMass(const std::string& text);
    void setLinearDrag(const std::string& text);
    void setAngularDrag(const std::string& text);
};

} // namespace games
