#pragma once

#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "input/tilt/sensor_noise_filters.h"

namespace games {

/// The paddle duel's ball: it keeps one speed and never settles into a nearly level path.
class BillyBall : public engine::Component {
public:
    static constexpr float serveDelay = 1; ///< Seconds hidden before each rally.

    float ballSpeed = 6;
    engine::Vec2 startingPoint;
    float verticalThresHold = 2;  ///< Vertical speed below which it is pushed up or down.
    float correctionSteps = 0.3f; ///< Added to the vertical speed each frame while it is too flat.

    void onStart() override;
    void onLateUpdate() override;
    void NewRound();
    void StayVertical();

private:
    void serve();
    bool inPlay_ = false;
};

/// The computer's paddle: it follows the ball's x by a share of the way each frame.
class BillyCompController : public engine::Component {
public:
    engine::Handle<engine::Object> ball;
    float speed = 0.05f;

    void onUpdate() override;
};

/// The player's paddle: it slides sideways with the smoothed tilt.
class BillyPlayerControler : public engine::Component {
public:
    float sensitivity = 12; ///< Units a second at full tilt.
    engine::Handle<engine::Body2D> body;
    float xAccel = 0;
    input::SensorNoiseFilters SensorNoiseFilters;

    void onUpdate() override;
};

class BillyGameManager;

/// One end of the court. A ball in it starts a new rally and scores for the other side.
class BillyGoal : public engine::Component {
public:
    int score = 0;
    engine::Handle<BillyGoal> oponentGoal;
    engine::Handle<BillyBall> ball;
    engine::Handle<BillyGameManager> gm;

    void onTriggerEnter(engine::Collider2D& other) override;
    void WonGoal() { ++score; }
};

/// Logs where along a paddle the ball struck it.
class BillyPaddleAngles : public engine::Component {
public:
    engine::Handle<engine::Object> ball;
    float width = 2; ///< Of the paddle's box.

    void onCollisionEnter(const engine::Collision2D& hit) override;
};

class BillyGameManager : public engine::Component {
public:
    static void Exit();
    void UpdateScore() {}
};

} // namespace games
