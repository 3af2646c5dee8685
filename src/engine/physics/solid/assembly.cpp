/*
 * Simulates one dynamic body, made of the convex forms of its members, around the average of their
 * centres. `build` gathers the forms before the Bullet body is made, because they decide which
 * shape it gets. For a step, `launch` moves the pose to that centre and loads the motion, and
 * `land` turns the result back into a change of the object's own pose. `land` relies on the start
 * and motion that `launch` stored.
 */
#include "engine/physics/solid/parts.h"

#include "engine/services/time.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine::physics::solid {
namespace {

/// Keeps very thin bodies from slowing to a crawl.
constexpr float shortestStride = 0.01f;

/// Half the way from a shape's centre to its nearest side: a wall is then met before the centre has passed it.
float safeStrideOf(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // A shape 1 unit thick gets a stride of 0.25.
    return std::max(shortestStride, size[size.minAxis()] / 4);
}

} // namespace

SolidAssembly::SolidAssembly(btDiscreteDynamicsWorld& world, std::span<const Member> members, int& substeps)
    : world_(world), substeps_(substeps), shape_(new btCompoundShape(false)) {
    build(members);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &collisionShape());
    body_ = std::make_unique<btRigidBody>(info);
    // `colliderOf` reads the forms through this pointer, so they must stay at this address while
    // the body exists.
    body_->setUserPointer(&forms_);
    body_->setFlags(0); // No gyroscopic force, which ignores frozen axes.
    body_->setActivationState(DISABLE_DEACTIVATION);
    // Without forms the mask is 0, and the body moves but touches nothing.
    world_.addRigidBody(body_.get(), assemblyGroup, forms_.empty() ? 0 : figureGroup | assemblyGroup);
}

SolidAssembly::~SolidAssembly() {
    world_.removeRigidBody(body_.get());
}

void SolidAssembly::build(std::span<const Member> members) {
    std::vector<Pose> poses;
    for (const auto& [figure, pose] : members) {
        const Form& form = static_cast<const SolidFigure*>(figure)->form();
        // Empty shapes count as concave in Bullet, so they are left out here as well.
        if (!form.shape->isConvex())
            continue;
        forms_.push_back(form);
        poses.push_back({pose.position + pose.rotation * form.centre, pose.rotation});
    }
    if (forms_.empty())
        return;
    // A plain average, whatever the sizes: forms at x = 0 and x = 2 balance at x = 1.
    for (const Pose& pose : poses)
        centre_ += pose.position / static_cast<float>(poses.size());

    safeStride_ = safeStrideOf(*forms_.front().shape);
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        // Children go in by the order of `forms_`, because contacts name a child by its index and
        // `colliderOf` looks it up there.
        shape_->addChildShape(toBullet(Pose{poses[i].position - centre_, poses[i].rotation}), forms_[i].shape.get());
        safeStride_ = std::min(safeStride_, safeStrideOf(*forms_[i].shape));
    }
    btVector3 inertia;
    // Inertia grows in proportion to mass, so the value for mass 1 only needs scaling at launch.
    collisionShape().calculateLocalInertia(1, inertia);
    inertiaPerMass_ = fromBullet(inertia);
}

// A ball goes without the compound, which would weigh it as a box and lose the floor at the slightest gap.
btCollisionShape& SolidAssembly::collisionShape() const {
    const bool isBall = forms_.size() == 1 && forms_.front().shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    return isBall ? *forms_.front().shape : *shape_;
}

void SolidAssembly::launch(const Pose& pose, const Motion& motion, float mass, bool continuous) {
    start_ = {pose.position + pose.rotation * centre_, pose.rotation};
    motion_ = motion;
    if (continuous && safeStride_ > 0) {
        // The speed is capped at what the largest number of substeps can still cover in safe
        // strides.
        motion_.velocity = clampLength(motion.velocity, mostSubsteps * safeStride_ / Time::step);
        const float strides = glm::length(motion_.velocity) * Time::step / safeStride_;
        // The count is shared and can only rise here, so the most demanding body decides: 3.6
        // strides ask for 4 substeps, within the limit.
        substeps_ = std::clamp(static_cast<int>(std::ceil(strides)), substeps_, mostSubsteps);
    }
    body_->setMassProps(mass, toBullet(inertiaPerMass_ * mass));
    body_->setLinearFactor(toBullet(motion.freeAxes));
    body_->setAngularFactor(toBullet(motion.freeTurns));
    body_->setLinearVelocity(toBullet(motion_.velocity));
    body_->setAngularVelocity(toBullet(motion.spin));
    body_->setCenterOfMassTransform(toBullet(start_));
    // Has to come last: it adds to the spin set above, and uses the inertia that setting the
    // transform has just turned into world space.
    body_->applyTorqueImpulse(toBullet(motion.torque * Time::step));
}

Outcome SolidAssembly::land() {
    const btQuaternion end = body_->getOrientation();
    // A body that may not turn keeps its exact rotation, free of rounding.
    const Quat rotation = motion_.freeTurns == Vec3{} ? start_.rotation : Quat(end.w(), end.x(), end.y(), end.z());
    const Vec3 travel = (fromBullet(body_->getCenterOfMassPosition()) - start_.position) * motion_.freeAxes;
    // Bullet reports the travel of the centre, while the object's origin also swings around it.
    // With the centre at (1, 0, 0), a quarter turn about z without travel shifts the origin by (1,
    // -1, 0).
    return {travel + (start_.rotation * centre_ - rotation * centre_),
            rotation == start_.rotation ? Quat{} : rotation * engine::inverse(start_.rotation),
            fromBullet(body_->getLinearVelocity()) * motion_.freeAxes,
            fromBullet(body_->getAngularVelocity()) * motion_.freeTurns};
}

} // namespace engine::physics::solid
