#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"

namespace engine {

class Body3D;

/// For example `object.add<Collider3D>(shapes::Sphere{0.5f}).isTrigger = true`.
class Collider3D final : public Collider {
public:
    explicit Collider3D(Shape3D initial = shapes::Box{}) : shape(std::move(initial)) {}

    Shape3D shape;
    Vec3 offset; ///< Of the shape's origin, in the object's own units.

    /// The shape, to read or change. Throws when it is of another kind.
    template <class Shape>
    Shape& as() {
        return std::get<Shape>(shape);
    }
    /// The enabled body that it belongs to, or null.
    Body3D* body() const;

    struct Bounds {
        Vec3 min, max;

        Vec3 size() const { return max - min; }
        Vec3 centre() const { return (min + max) / 2.0f; }
    };
    /// The upright box around it in the world.
    Bounds bounds() const;

private:
    physics::World& world() const override;
    Body* owner() const override;
    bool takeReshaped() override;
    void tell(Component& listener, physics::Stage stage, const physics::Impact* impact) override;

    Shape3D knownShape_;
    Vec3 knownOffset_;
};

/// In world units. On exit, the figures are those of the last touch.
struct Collision3D {
    Collider3D& other;
    Vec3 point;
    Vec3 normal;           ///< Points away from the other collider.
    Vec3 relativeVelocity; ///< The other's velocity less our own, before the impact.
    float impulse = 0;     ///< Along the normal, in this step.
};

} // namespace engine
