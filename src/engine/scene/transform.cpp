/*
 * Keeps the local values as the source of truth and derives the world matrix from them on demand.
 * A write marks this transform and everything below it stale; the next reading recomputes the
 * chain from the top down and caches it. Setters in world space convert through the parent and end
 * in the local ones.
 */
#include "engine/scene/transform.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace engine {

void Transform::setLocalPosition(Vec3 position) {
    // Writing an equal value leaves the cache and the version alone.
    if (position == localPosition_)
        return;
    localPosition_ = position;
    invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_)
        return;
    localRotation_ = glm::normalize(rotation);
    invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == localScale_)
        return;
    localScale_ = scale;
    invalidate();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = turnAbout(axis, degrees);
    // The offset from the point is what turns: (1, 0, 0) about z by 90 degrees becomes (0, 1, 0).
    // Moving leaves the rotation untouched, so the next line still reads the old one.
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

const Mat4& Transform::worldMatrix() const {
    if (stale_) {
        const Mat4 local = compose(localPosition_, localRotation_, localScale_);
        // Asking the parent first refreshes it too, so a fresh transform never has a stale parent.
        // `invalidate` depends on that when it stops early.
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        stale_ = false;
        ++version_;
    }
    return world_;
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    // Undoes the steps of `worldMatrix` in reverse: parent, position, rotation, scale. Without
    // parent or rotation, at x = 2 with scale 2, world x = 6 gives (6 - 2) / 2 = 2.
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 local = inverse(localRotation_) * (inParent - localPosition_);
    for (int i = 0; i < 3; ++i)
        local[i] = localScale_[i] == 0 ? 0 : local[i] / localScale_[i];
    return local;
}

std::uint32_t Transform::transformVersion() const {
    // The version only counts recomputations, so a pending write must be worked in before it is
    // read.
    worldMatrix();
    return version_;
}

void Transform::attachTo(Transform* parent) {
    if (parent_)
        std::erase(parent_->dependants_, this);
    parent_ = parent;
    if (parent_)
        parent_->dependants_.push_back(this);
    invalidate();
}

void Transform::invalidate() {
    if (stale_) // Then so is everything below it.
        return;
    stale_ = true;
    for (Transform* dependant : dependants_)
        dependant->invalidate();
}

} // namespace engine
