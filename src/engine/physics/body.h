#pragma once

#include "engine/scene/object.h"

namespace engine {

namespace physics {
class World;

/// How a body moves, in the world and in three dimensions. Spin is in radians a second.
struct Motion {
    Vec3 velocity, spin, force, torque;
    Vec3 freeAxes{1}, freeTurns{1}; ///< 0 where frozen.
};
} // namespace physics

/// What `Body2D` and `Body3D` share. A body moves its object, and writing the object's transform moves the body.
/// Fields can be set at any time; all quantities are in world units.
class Body : public Component {
public:
    float mass = 1;
    float drag = 0; ///< Roughly the share of its speed that it loses in a second.
    float angularDrag = 0.05f;
    float gravityScale = 1;
    /// Keeps it from passing through thin things at speed.
    bool continuous = true;
    /// Late updates and drawing see it between its last two steps, so that it moves evenly at any frame rate.
    /// Steps, contacts, updates and routines always see where it really is. Let cameras follow in `onLateUpdate`.
    bool smooth = true;

    /// A kinematic body is moved by its velocity and its transform alone; it pushes and is never pushed.
    bool kinematic() const { return kinematic_; }
    /// Turning kinematic stops it.
    void setKinematic(bool kinematic);

    void onEnable() final;
    void onDisable() final;

protected:
    /// The mass, kept above zero.
    float inertMass() const;

private:
    friend class physics::World;

    virtual physics::World& world() const = 0;
    virtual physics::Motion motion() const = 0;
    /// Also drops the forces that have added up.
    virtual void setMotion(Vec3 velocity, Vec3 spin) = 0;
    virtual void displace(Vec3 shift, Quat turn) = 0;

    static inline std::uint64_t lastSerial_ = 0;
    std::uint64_t serial_ = ++lastSerial_;
    bool kinematic_ = false;
};

} // namespace engine
