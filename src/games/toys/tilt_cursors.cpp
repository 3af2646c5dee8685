/*
 * Turns player one's tilt ratio into a cursor's local position, or into a force on its body.
 */
#include "games/toys/tilt_cursors.h"

#include "engine/math/vector.h"
#include "input/tilt/accel_manager_new.h"

namespace games {
namespace {

engine::Vec2 tilt() {
    return input::AccelManagerNew::getClampedAngleAsRatio();
}

void place(engine::Object& object, engine::Vec2 at) {
    object.setLocalPosition({at.x, at.y, object.localPosition().z});
}

} // namespace

engine::Vec2 cursorPlace(engine::Vec2 ratio, float radius, engine::Vec2 offset) {
    // A ratio of (1, 1) at radius 100 is 141 long and is cut to about (71, 71); the offset is
    // added after the cut.
    return engine::clampLength(ratio * radius, radius) + offset;
}

void TrackerScript::onUpdate() {
    const engine::Vec2 ratio = tilt();
    // Without that cut, the same ratio lands on (100, 100).
    object().setLocalPosition({ratio.x * radius, ratio.y * radius, 0});
}

void placeByTilt(engine::Object& object, float radius, engine::Vec2 offset) {
    place(object, cursorPlace(tilt(), radius, offset));
}

void BallMovementByAccelPos::onUpdate() {
    place(object(), cursorPlace(smoother.GlobalLowPass(tilt()), radius, offset));
}

void BallPhysics::onUpdate() {
    if (!body)
        body = object().get<engine::Body2D>();
    if (body)
        body->addForce(tilt());
}

} // namespace games
