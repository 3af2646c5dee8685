#pragma once

#include "engine/physics/body_2d.h"
#include "engine/scene/template.h"

namespace games {

/// Carries its floor up by the manager's scroll each physics step. Give the floor a kinematic body.
class TowerFloor : public engine::Component {
public:
    void onStep() override;
};

/// Steers the ball sideways by the tilt; only the floors move it up. Tells the manager whether the ball is falling.
class TowerPlayerController : public engine::Component {
public:
    static inline engine::Handle<TowerPlayerController> instance;

    float sensitivity = 20; ///< Units a second at full tilt.
    float radius = 0.4f;    ///< For the roll that the ball shows.
    engine::Handle<engine::Body2D> body;

    void onStart() override;
    void onStep() override;
    void onCollisionStay(const engine::Collision2D& collision) override;
    void onCollisionExit(const engine::Collision2D& collision) override;
};

/// The trigger along the top: it ends the game, recycles the backdrop and the floors, and scores.
class Ceiling : public engine::Component {
public:
    void onTriggerEnter(engine::Collider2D& other) override;
};

/// The super food: touched, it lets the ball fall through the floors for a moment.
class PickUp : public engine::Component {
public:
    engine::Template blast;

    void onCreate() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void destroyMe();

private:
    bool eaten_ = false;
};

/// The burst where a super food was eaten.
class Blast : public engine::Component {
public:
    static constexpr float lifetime = 0.3f;

    void onStart() override;
    void destroyMe();
};

} // namespace games
