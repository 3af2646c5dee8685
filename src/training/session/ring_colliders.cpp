/*
 * Builds ring-shaped colliders from points spaced evenly round a circle. `ring` supplies the
 * points for both components: one joins two rings into a hollow polygon once at start, the other
 * keeps a single ring as a chain and rebuilds it when its size or point count changes.
 */
#include "training/session/ring_colliders.h"

#include "core/log/manager_script.h"
#include "engine/math/scalar.h"

namespace training {
namespace {

/// Counter-clockwise from the right, and closed by the first point again.
std::vector<engine::Vec2> ring(int sides, float radius) {
    std::vector<engine::Vec2> points;
    // Runs to `sides` inclusive, so 4 sides give 5 points. With none or fewer the list stays empty
    // and the remainder is never taken by zero.
    for (int i = 0; sides > 0 && i <= sides; ++i) {
        // The remainder brings the last point back to angle 0, so it equals the first exactly,
        // which the rounded sine of a full turn would not.
        const float angle = 2 * engine::pi * static_cast<float>(i % sides) / static_cast<float>(sides);
        points.push_back(engine::Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

} // namespace

void AddNGonPolygonCollider::onStart() {
    if (numSides < 3)
        return core::ManagerScript::logcatError("N-sided collider must have 3+ sides.");
    auto points = ring(numSides, radius);
    std::ranges::copy(ring(numSides, radius + width), std::back_inserter(points));
    auto& collider = object().add<engine::Collider2D>(engine::shapes::Polygon{std::move(points)});
    collider.friction = physicsMaterial2D.friction;
    collider.bounciness = physicsMaterial2D.bounciness;
}

void CircleEdgeCollider2D::onUpdate() {
    // Compared with what was last built, so changing either field at run time is enough to get a
    // new shape.
    if (Radius != builtRadius_ || NumPoints != builtPoints_)
        rebuild();
}

void CircleEdgeCollider2D::rebuild() {
    auto points = ring(NumPoints, Radius);
    for (engine::Vec2& point : points)
        std::swap(point.x, point.y); // Clockwise from the top.
    object().getOrAdd<engine::Collider2D>().shape = engine::shapes::Chain{std::move(points)};
    builtRadius_ = Radius;
    builtPoints_ = NumPoints;
}

} // namespace training
