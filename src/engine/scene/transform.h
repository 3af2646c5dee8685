#pragma once

#include "engine/math/rotation.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Where something is, relative to its parent ("local") and in the world. Angles are degrees.
class Transform {
public:
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    /// Turns it about z alone, as on a 2D screen.
    void setLocalAngle(float degrees) { setLocalRotation(turnAbout(axis::forward, degrees)); }

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    /// The product of the scales from the top down; exact unless a stretched parent has a turned child.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }

    /// Along the world's axes.
    void move(Vec3 offset) { setPosition(position() + offset); }
    /// Along its own axes, in world units.
    void moveLocally(Vec3 offset) { move(rotation() * offset); }
    /// By Euler angles about its own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
    /// Swings position and rotation round an axis through a world point.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 point, Vec3 upHint = axis::up) { setRotation(lookRotation(point - position(), upHint)); }

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// Axes of scale 0 map to 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Differs from its last reading whenever this transform or one above it was written in between.
    std::uint32_t transformVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void attachTo(Transform* parent);

private:
    void invalidate();

    Transform* parent_ = nullptr;
    std::vector<Transform*> dependants_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 world_;
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
};

} // namespace engine
