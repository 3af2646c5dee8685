#pragma once

#include "engine/physics/body_2d.h"

namespace games {

/// The circular paddle game's ball: it starts from the centre in a random direction, and starts again whenever it
/// gets out past the paddle.
class PongBall : public engine::Component {
public:
    float ballSpeed = 300; ///< The force of the start, for one physics step.
    float maxDistance = 5; ///< From the centre, in its parent's units.
    int misses = 0;        ///< Times it got away.
    int returns = 0;       ///< Times the paddle sent it back.

    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision2D&) override;
    void RandomDirection();
};

/// Turns its object about the centre towards the side to which the board leans.
class PaddleScript : public engine::Component {
public:
    float PaddleSpeed = 4; ///< Share of the way a second.

    void onUpdate() override;
};

/// The way back from the paddle game to the calibration screen.
class PongManager : public engine::Component {
public:
    static void exit();
};

} // namespace games
