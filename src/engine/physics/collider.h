#pragma once

#include "engine/scene/object.h"

namespace engine {

class Body;
class Collider;

namespace physics {
class Contacts;
class World;

enum class Stage { Enter, Stay, Exit };

/// A contact as one of its two colliders meets it; see `Collision3D`.
struct Impact {
    Vec3 point, normal, relativeVelocity;
    float impulse = 0;
};
} // namespace physics

/// What `Collider2D` and `Collider3D` share. A collider follows its object's place and world scale, and belongs to the
/// nearest body on or above that object. Changes to its fields take effect at the next step or query.
class Collider : public Component {
public:
    /// Lets everything through and reports what overlaps it. Two colliders without a body that are placed overlapping
    /// are scenery, and report nothing until one moves relative to the other.
    bool isTrigger = false;
    float friction = 0.5f; ///< A pair rubs with the geometric mean of its two.
    float bounciness = 0;  ///< 0 to 1; a pair bounces with the larger. Nothing bounces below 1 unit a second.

    /// Switches collisions and triggering between these two off, or on again.
    void ignore(Collider& other, bool ignored = true);
    bool ignores(const Collider& other) const;

    void onEnable() final;
    void onDisable() final;

protected:
    /// The nearest enabled body of kind `B` on its object or above it, or null.
    template <class B>
    B* nearestBody() const {
        for (const Object* holder = &object(); holder; holder = holder->parent())
            if (auto* found = holder->get<B>(); found && found->enabled())
                return found;
        return nullptr;
    }
    /// Whether `shape` or `offset` differs from what was last `known`, which then becomes what they are now.
    template <class Shape, class Offset>
    static bool takeChange(const Shape& shape, const Offset& offset, Shape& knownShape, Offset& knownOffset) {
        if (shape == knownShape && offset == knownOffset)
            return false;
        knownShape = shape;
        knownOffset = offset;
        return true;
    }

private:
    friend class physics::Contacts;
    friend class physics::World;

    virtual physics::World& world() const = 0;
    virtual Body* owner() const = 0;
    /// Whether the shape or the offset has changed since the last call.
    virtual bool takeReshaped() = 0;
    /// Calls the matching hook of `listener`. `impact` is null for a trigger.
    virtual void tell(Component& listener, physics::Stage stage, const physics::Impact* impact) = 0;

    static inline std::uint64_t lastSerial_ = 0;
    std::uint64_t serial_ = ++lastSerial_;
    std::vector<Handle<Collider>> ignored_;
};

} // namespace engine
