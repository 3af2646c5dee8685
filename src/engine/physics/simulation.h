#pragma once

#include "engine/math/ray.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

#include <cmath>
#include <glm/mat3x3.hpp>
#include <span>

/// The inside of the physics services. Games use `Physics2D`, `Physics3D`, bodies and colliders.
namespace engine::physics {

/// Slower impacts do not bounce, so that things come to rest. Units a second.
inline constexpr float slowestBounce = 1;

inline float frictionOf(const Collider& a, const Collider& b) {
    return std::sqrt(std::fmax(0.0f, a.friction * b.friction));
}

inline float bouncinessOf(const Collider& a, const Collider& b) {
    return std::fmax(a.bounciness, b.bounciness);
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

enum class Role {
    Scenery, ///< Solid, without a body.
    Driven,  ///< Solid, on a kinematic body.
    Carried, ///< On a dynamic body, whose assembly collides in its stead.
    Sensor,
};

/// One collider at its world size, where queries and triggers find it.
class Figure {
public:
    virtual ~Figure() = default;
    virtual void place(const Pose& pose) = 0;
    /// Tells a driven figure how it moves, so that it passes its speed on.
    virtual void drive(Vec3 velocity, Vec3 spin) = 0;
};

struct Member {
    const Figure* figure = nullptr;
    Pose pose; ///< Relative to the body.
};

/// What a step did to a body.
struct Outcome {
    Vec3 shift;
    Quat turn;
    Vec3 velocity, spin;
};

/// A dynamic body with its solid colliders.
class Assembly {
public:
    virtual ~Assembly() = default;
    /// Before every step. Gravity, force and drag are in the velocity already; the torque is still to be applied.
    virtual void launch(const Pose& pose, const Motion& motion, float mass, bool continuous) = 0;
    virtual Outcome land() = 0;
};

struct Hit {
    Collider* collider;
    Vec3 point, normal;
    float distance;
};

using Accept = std::function<bool(Collider&)>;

/// Decides what collides during a step, and hears what did.
class Referee {
public:
    virtual bool mayTouch(const Collider& a, const Collider& b) const = 0;
    /// The normal points from `b` to `a`.
    virtual void touched(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impulse) = 0;

protected:
    ~Referee() = default;
};

/// A physics library, seen alike in two and in three dimensions. It must outlive its figures and assemblies.
class Simulation {
public:
    virtual ~Simulation() = default;

    /// The part of an object's placement that a rigid thing can have; the rest is its "stretch".
    virtual Pose poseOf(const Object& object) const = 0;
    virtual std::unique_ptr<Figure> makeFigure(Collider& collider, Role role, const Pose& pose,
                                               const glm::mat3& stretch) = 0;
    virtual std::unique_ptr<Assembly> makeAssembly(std::span<const Member> members) = 0;

    virtual void step(Referee& referee) = 0;
    /// In any order, and possibly more than once.
    virtual std::vector<Collider*> overlapping(const Figure& figure, const Accept& accept) = 0;
    virtual std::optional<Hit> cast(const Ray& ray, float distance, const Accept& accept) = 0;
};

std::unique_ptr<Simulation> makeSimulation2D();
std::unique_ptr<Simulation> makeSimulation3D();

} // namespace engine::physics
