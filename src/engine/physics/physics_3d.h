#pragma once

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics.h"

#include <optional>

namespace engine {

struct RayHit3D {
    Collider3D* collider; ///< Never null; good until the end of the frame.
    Vec3 point, normal;
    float distance;
};

class Physics3D final : public Physics {
public:
    Physics3D();

    Vec3 gravity{0, -earthGravity, 0};

    /// The nearest collider along the ray, apart from any that it starts inside.
    std::optional<RayHit3D> castRay(Vec3 origin, Vec3 heading, float distance = longestRay, QueryFilter filter = {});
    /// The colliders that overlap a shape at that place in the world, in creation order.
    std::vector<Collider3D*> overlapping(Shape3D shape, Vec3 position, Quat rotation = {}, QueryFilter filter = {});

    void onPhysicsStep() override;
};

inline Physics3D& physics3D() {
    return service<Physics3D>();
}

} // namespace engine
