#pragma once

#include "engine/math/rect.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"

namespace engine {

class Body2D;

/// For example `object.add<Collider2D>(shapes::Circle{0.5f}).isTrigger = true`.
class Collider2D final : public Collider {
public:
    explicit Collider2D(Shape2D initial = shapes::Rectangle{}) : shape(std::move(initial)) {}

    Shape2D shape;
    Vec2 offset; ///< Of the shape's origin, in the object's own units.

    /// The shape, to read or change. Throws when it is of another kind.
    template <class Shape>
    Shape& as() {
        return std::get<Shape>(shape);
    }
    /// The enabled body that it belongs to, or null.
    Body2D* body() const;

    /// The upright rectangle around it in the world.
    Rect bounds() const;

private:
    physics::World& world() const override;
    Body* owner() const override;
    bool takeReshaped() override;
    void tell(Component& listener, physics::Stage stage, const physics::Impact* impact) override;

    Shape2D knownShape_;
    Vec2 knownOffset_;
};

/// In world units. On exit, the figures are those of the last touch.
struct Collision2D {
    Collider2D& other;
    Vec2 point;
    Vec2 normal;           ///< Points away from the other collider.
    Vec2 relativeVelocity; ///< The other's velocity less our own, before the impact.
    float impulse = 0;     ///< Along the normal, in this step.
};

} // namespace engine
