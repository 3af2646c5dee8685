#pragma once

#include "engine/physics/collider_3d.h"
#include "engine/physics/simulation.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btDispatcher;
class btRigidBody;
class btTransform;
class btVector3;

/// The 3D simulation, on Bullet. Its sums hold in a left-handed space too, so nothing is mirrored on the way.
namespace engine::physics::solid {

inline constexpr int figureGroup = 1;
inline constexpr int assemblyGroup = 2;
/// The most pieces into which a step is cut for fast bodies.
inline constexpr int mostSubsteps = 64;

btVector3 toBullet(Vec3 vector);
btTransform toBullet(const Pose& pose);
Vec3 fromBullet(const btVector3& vector);

/// A collider's shape at its world size.
struct Form {
    Collider3D* collider = nullptr;
    std::shared_ptr<btCollisionShape> shape;
    Vec3 centre; ///< Where the shape's origin lies, seen from the figure's pose.
};

Form makeForm(Collider3D& collider, Role role, const glm::mat3& stretch);

/// What the user pointer of every collision object points to: its forms, in the order of its child shapes.
using Forms = std::vector<Form>;
Collider3D& colliderOf(const btCollisionObject& object, int child = 0);

class SolidFigure final : public Figure {
public:
    SolidFigure(btDiscreteDynamicsWorld& world, Form form, Role role, const Pose& pose);
    ~SolidFigure() override;

    void place(const Pose& pose) override;
    void drive(Vec3 velocity, Vec3 spin) override;

    const Form& form() const { return forms_.front(); }
    btRigidBody& body() const { return *body_; }

private:
    void setPose(const Pose& pose);

    btDiscreteDynamicsWorld& world_;
    Forms forms_;
    std::unique_ptr<btRigidBody> body_;
    Vec3 arm_; ///< From the pose to the shape's origin, in the world.
};

class SolidAssembly final : public Assembly {
public:
    /// Each launch raises `substeps` to the number that this body needs.
    SolidAssembly(btDiscreteDynamicsWorld& world, std::span<const Member> members, int& substeps);
    ~SolidAssembly() override;

    void launch(const Pose& pose, const Motion& motion, float mass, bool continuous) override;
    Outcome land() override;

private:
    void build(std::span<const Member> members);
    btCollisionShape& collisionShape() const;

    btDiscreteDynamicsWorld& world_;
    int& substeps_;
    Forms forms_;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    Vec3 centre_; ///< Of mass, seen from the body's pose.
    Vec3 inertiaPerMass_{1};
    float safeStride_ = 0; ///< How far it may move between two looks for contacts; 0 without colliders.
    Pose start_;
    Motion motion_;
};

/// Before contacts are looked for: a rolling ball's old points would lie beside it.
void forgetBallContacts(btDispatcher& dispatcher);
/// Before they are solved: drops those that must not count, and sets friction and bounciness.
void vetContacts(btDispatcher& dispatcher, const Referee& referee);
void reportContacts(btDispatcher& dispatcher, Referee& referee);

} // namespace engine::physics::solid
