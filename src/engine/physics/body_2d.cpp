/*
 * Translates between a flat body and the three-dimensional motion its world works with, turning
 * degrees into radians and back and leaving z at rest.
 */
#include "engine/physics/body_2d.h"

#include "engine/math/scalar.h"
#include "engine/physics/physics_2d.h"

namespace engine {

void Body2D::addImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    if (!kinematic())
        velocity += impulse / inertMass();
}

physics::World& Body2D::world() const {
    return physics2D().world();
}

physics::Motion Body2D::motion() const {
    return {.velocity = {velocity, 0},
            .spin = {0, 0, toRadians(angularVelocity)},
            .force = {force_, 0},
            .torque = {0, 0, torque_},
            .freeAxes = Vec3(!freezeX, !freezeY, false),
            .freeTurns = Vec3(false, false, !freezeRotation)};
}

void Body2D::setMotion(Vec3 newVelocity, Vec3 spin) {
    velocity = newVelocity;
    angularVelocity = toDegrees(spin.z);
    force_ = {};
    torque_ = 0;
}

void Body2D::displace(Vec3 shift, Quat turn) {
    Object& moved = object();
    if (shift != Vec3{}) {
        // Under a tilted parent a shift in x and y can change local z, so the depth is put back.
        const float depth = moved.localPosition().z;
        moved.move(shift);
        moved.setLocalPosition({Vec2(moved.localPosition()), depth});
    }
    const Mat4 above = moved.parent() ? moved.parent()->worldMatrix() : Mat4(1);
    // True when the parent's x-y axes have a negative determinant, as with a scale of -1 in x.
    // Local turns then run the other way round.
    const bool mirrored = above[0].x * above[1].y < above[0].y * above[1].x;
    moved.setLocalRotation((mirrored ? engine::inverse(turn) : turn) * moved.localRotation());
}

} // namespace engine
