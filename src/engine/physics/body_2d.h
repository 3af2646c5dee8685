#pragma once

#include "engine/physics/body.h"

namespace engine {

/// Moves its object in x and y and turns it about z, at up to 100 units a second.
class Body2D final : public Body {
public:
    Vec2 velocity;
    float angularVelocity = 0; ///< Degrees a second, counter-clockwise.
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;

    /// Forces and torques add up, and act during the next step.
    void addForce(Vec2 force) { force_ += force; }
    void addTorque(float torque) { torque_ += torque; }
    /// Changes the velocity at once.
    void addImpulse(Vec2 impulse);

private:
    physics::World& world() const override;
    physics::Motion motion() const override;
    void setMotion(Vec3 newVelocity, Vec3 spin) override;
    void displace(Vec3 shift, Quat turn) override;

    Vec2 force_;
    float torque_ = 0;
};

} // namespace engine
