#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/simulation.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

/// The 2D simulation, on Box2D.
namespace engine::physics::flat {

/// Radians of a turn about z.
inline float angleOf(Quat rotation) {
    return 2 * std::atan2(rotation.z, rotation.w);
}

Collider& colliderOf(b2Fixture& fixture);
/// Whether it belongs to a figure rather than to an assembly.
bool isFigure(const b2Fixture& fixture);

class FlatFigure final : public Figure {
public:
    FlatFigure(b2World& world, Collider2D& collider, Role role, const Pose& pose, const glm::mat3& stretch);
    ~FlatFigure() override;

    void place(const Pose& pose) override;
    void drive(Vec3 velocity, Vec3 spin) override;

    b2Body& body() const { return body_; }
    /// Gives the collider's shapes to a dynamic body, at a pose relative to it.
    void copyTo(b2Body& carrier, const Pose& pose) const;

private:
    Collider2D& collider_;
    glm::mat3 stretch_;
    b2Body& body_;
};

class FlatAssembly final : public Assembly {
public:
    /// `ground` is a static body at the origin.
    FlatAssembly(b2Body& ground, std::span<const Member> members);
    ~FlatAssembly() override;

    void launch(const Pose& pose, const Motion& motion, float mass, bool continuous) override;
    Outcome land() override;

private:
    void weigh();
    void confineTo(Vec2 line);

    b2Body& ground_;
    b2Body& body_;
    Vec2 centre_;
    float inertiaPerMass_ = 1; ///< About the centre.
    std::vector<b2Joint*> rails_;
    Vec2 start_;
    float startAngle_ = 0;
    Vec3 freeAxes_;
};

} // namespace engine::physics::flat
