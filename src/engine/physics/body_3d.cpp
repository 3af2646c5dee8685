/*
 * Hands a body's motion to its world without converting units, and writes the results back to the
 * fields and the object. Explosions become an ordinary force or impulse, scaled by distance.
 */
#include "engine/physics/body_3d.h"

#include "engine/math/scalar.h"
#include "engine/physics/physics_3d.h"

namespace engine {
namespace {

Vec3 freedom(Axes frozen) {
    return Vec3(!frozen.x, !frozen.y, !frozen.z);
}

/// The push of an explosion of strength 1 on something that far from its centre.
Vec3 blast(Vec3 offset, float radius, float upwards) {
    // At the very centre with no lift there is no direction, so the push goes straight up.
    const Vec3 away = direction(offset + axis::up * upwards);
    // The fade uses the true offset, without the lift: with radius 4, a distance of 1 leaves 0.75.
    return (away == Vec3{} ? axis::up : away) * (1 - shareOf(0, radius, glm::length(offset)));
}

} // namespace

void Body3D::addImpulse(Vec3 impulse) {
    if (!kinematic())
        velocity += impulse / inertMass();
}

void Body3D::addExplosionForce(float strength, Vec3 centre, float radius, float upwards) {
    addForce(strength * blast(object().position() - centre, radius, upwards));
}

void Body3D::addExplosionImpulse(float strength, Vec3 centre, float radius, float upwards) {
    // Mass divides this push, and a kinematic body ignores it.
    addImpulse(strength * blast(object().position() - centre, radius, upwards));
}

physics::World& Body3D::world() const {
    return physics3D().world();
}

physics::Motion Body3D::motion() const {
    return {velocity, angularVelocity, force_, torque_, freedom(freezePosition), freedom(freezeRotation)};
}

void Body3D::setMotion(Vec3 newVelocity, Vec3 spin) {
    velocity = newVelocity;
    angularVelocity = spin;
    force_ = torque_ = {};
}

void Body3D::displace(Vec3 shift, Quat turn) {
    if (shift != Vec3{})
        object().move(shift);
    // On the left, the turn acts about the world's axes; a turn of nothing leaves the transform
    // unwritten.
    if (turn != Quat{})
        object().setRotation(turn * object().rotation());
}

} // namespace engine
