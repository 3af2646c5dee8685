#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"

#include <optional>

namespace engine {

struct RayHit2D {
    Collider2D* collider; ///< Never null; good until the end of the frame.
    Vec2 point, normal;
    float distance;
};

class Physics2D final : public Physics {
public:
    Physics2D();

    Vec2 gravity{0, -earthGravity};

    /// The nearest collider along the ray, apart from any that it starts inside.
    std::optional<RayHit2D> castRay(Vec2 origin, Vec2 heading, float distance = longestRay, QueryFilter filter = {});
    /// The colliders that overlap a shape at that place in the world, in creation order.
    std::vector<Collider2D*> overlapping(Shape2D shape, Vec2 position, float degrees = 0, QueryFilter filter = {});

    void onPhysicsStep() override;
};

inline Physics2D& physics2D() {
    return service<Physics2D>();
}

} // namespace engine
