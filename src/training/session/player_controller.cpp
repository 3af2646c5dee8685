/*
 * Turns the device's tilt into the ball's position, once a step. The filtered sample goes to the
 * timer first, so a locked ball's tilt is still offered for the trace.
 */
#include "training/session/player_controller.h"

#include "engine/physics/collider_2d.h"
#include "input/tilt/accel_manager_new.h"

namespace training {

void PlayerController::innerCircleSize(int size) {
    // Whole hundreds only: 250 gives 2 and a radius of 1.7 at the default relation, while a size
    // below 100 gives 0.
    const int hundreds = size / 100;
    circleInside->setLocalScale({size, size, 0});
    circleInside->require<engine::Collider2D>().as<engine::shapes::Circle>().radius =
        logRelation * static_cast<float>(hundreds);
}

void PlayerController::onStep() {
    const engine::Vec2 tilt = sensorNoiseFilter.GlobalLowPass(input::AccelManagerNew::getClampedAngleAsRatio());
    if (timer)
        timer->saveXYdata(tilt.x, tilt.y);
    engine::Object& ball = player->object();
    if (lockBall)
        ball.setLocalPosition(engine::blend(ball.localPosition(), engine::Vec3(offset, 0), lockBallAnimSpeed));
    else
        ball.setLocalPosition({engine::clampLength(tilt * radius, radius) + offset, 0});
}

} // namespace training
