/*
 * Hands queries and gravity to the shared world as they are, and gives its general colliders back
 * as 3D ones.
 */
#include "engine/physics/physics_3d.h"

#include "engine/physics/world.h"

namespace engine {

Physics3D::Physics3D() : Physics(physics::makeSimulation3D) {}

std::optional<RayHit3D> Physics3D::castRay(Vec3 origin, Vec3 heading, float distance, QueryFilter filter) {
    const auto hit = world().cast({origin, heading}, distance, filter);
    if (!hit)
        return std::nullopt;
    // Nothing checks this cast; it holds as long as only 3D colliders enter this service's world.
    return RayHit3D{static_cast<Collider3D*>(hit->collider), hit->point, hit->normal, hit->distance};
}

std::vector<Collider3D*> Physics3D::overlapping(Shape3D shape, Vec3 position, Quat rotation, QueryFilter filter) {
    // The probe owns the moved shape and is gone once the query returns.
    Collider3D probe(std::move(shape));
    std::vector<Collider3D*> found;
    for (Collider* collider : world().overlapping(probe, {position, rotation}, filter))
        found.push_back(static_cast<Collider3D*>(collider));
    return found;
}

void Physics3D::onPhysicsStep() {
    world().step(gravity);
}

} // namespace engine
