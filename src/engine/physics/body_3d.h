#pragma once

#include "engine/physics/body.h"

namespace engine {

/// A choice among the world's axes.
struct Axes {
    bool x = false, y = false, z = false;

    static constexpr Axes all() { return {true, true, true}; }
};

class Body3D final : public Body {
public:
    Vec3 velocity;
    Vec3 angularVelocity; ///< Radians a second about the world's axes, in the sense of `turnAbout`.
    Axes freezePosition;
    Axes freezeRotation;

    /// Forces and torques add up, and act during the next step.
    void addForce(Vec3 force) { force_ += force; }
    void addTorque(Vec3 torque) { torque_ += torque; }
    /// Changes the velocity at once.
    void addImpulse(Vec3 impulse);

    /// A push away from `centre` that fades evenly to nothing at `radius`; a radius of 0 never fades.
    /// For its direction alone the centre is lowered by `upwards`, which throws the body up.
    void addExplosionForce(float strength, Vec3 centre, float radius, float upwards = 0);
    void addExplosionImpulse(float strength, Vec3 centre, float radius, float upwards = 0);

private:
    physics::World& world() const override;
    physics::Motion motion() const override;
    void setMotion(Vec3 newVelocity, Vec3 spin) override;
    void displace(Vec3 shift, Quat turn) override;

    Vec3 force_, torque_;
};

} // namespace engine
