/*
 * Keeps one collider in the Bullet world as a massless body, and converts vectors and poses
 * between the two libraries. Bullet places a shape by its centre, so `setPose` works out the arm
 * from the pose to that centre, and `drive` uses the same arm. `place` therefore goes before
 * `drive` when both change.
 */
#include "engine/physics/solid/parts.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics::solid {

btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform toBullet(const Pose& pose) {
    const Quat turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Collider3D& colliderOf(const btCollisionObject& object, int child) {
    const Forms& forms = *static_cast<const Forms*>(object.getUserPointer());
    // On a figure, the index names a triangle.
    return *forms.at(forms.size() == 1 ? 0 : child).collider;
}

SolidFigure::SolidFigure(btDiscreteDynamicsWorld& world, Form form, Role role, const Pose& pose)
    : world_(world), forms_{std::move(form)}, body_(new btRigidBody(0, nullptr, forms_.front().shape.get())) {
    body_->setUserPointer(&forms_);
    body_->setCollisionFlags(role == Role::Driven ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                  : btCollisionObject::CF_STATIC_OBJECT);
    // Bullet works out the velocity of an awake kinematic body from its movement, which would
    // overwrite what `drive` sets.
    body_->forceActivationState(ISLAND_SLEEPING);
    setPose(pose);
    const bool solid = role == Role::Scenery || role == Role::Driven;
    // The pose is set by now, since adding the body takes its bounding box from it. A mask of 0
    // keeps sensors and carried figures from colliding.
    world_.addCollisionObject(body_.get(), figureGroup, solid ? assemblyGroup : 0);
}

SolidFigure::~SolidFigure() {
    world_.removeCollisionObject(body_.get());
}

void SolidFigure::place(const Pose& pose) {
    setPose(pose);
    // Without this, the broad phase could still look for the figure in its old place.
    world_.updateSingleAabb(body_.get());
}

void SolidFigure::drive(Vec3 velocity, Vec3 spin) {
    // The centre circles the pose: spin (0, 0, 2) with arm (1, 0, 0) adds (0, 2, 0).
    body_->setLinearVelocity(toBullet(velocity + glm::cross(spin, arm_)));
    body_->setAngularVelocity(toBullet(spin));
}

void SolidFigure::setPose(const Pose& pose) {
    arm_ = pose.rotation * form().centre;
    const btTransform placement = toBullet(Pose{pose.position + arm_, pose.rotation});
    body_->setWorldTransform(placement);
    body_->setInterpolationWorldTransform(placement);
}

} // namespace engine::physics::solid
