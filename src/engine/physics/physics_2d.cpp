/*
 * Lays flat queries and gravity into the world's three dimensions with a z of 0, and narrows what
 * comes back to 2D types.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/world.h"

namespace engine {

Physics2D::Physics2D() : Physics(physics::makeSimulation2D) {}

std::optional<RayHit2D> Physics2D::castRay(Vec2 origin, Vec2 heading, float distance, QueryFilter filter) {
    const auto hit = world().cast({{origin, 0}, {heading, 0}}, distance, filter);
    if (!hit)
        return std::nullopt;
    // The cast is unchecked: it relies on this world, built on the 2D simulation, holding only 2D
    // colliders.
    return RayHit2D{static_cast<Collider2D*>(hit->collider), hit->point, hit->normal, hit->distance};
}

std::vector<Collider2D*> Physics2D::overlapping(Shape2D shape, Vec2 position, float degrees, QueryFilter filter) {
    // A temporary collider carries the shape and lasts only for this query.
    Collider2D probe(std::move(shape));
    std::vector<Collider2D*> found;
    for (Collider* collider : world().overlapping(probe, {{position, 0}, turnAbout(axis::forward, degrees)}, filter))
        found.push_back(static_cast<Collider2D*>(collider));
    return found;
}

void Physics2D::onPhysicsStep() {
    world().step({gravity, 0});
}

} // namespace engine
