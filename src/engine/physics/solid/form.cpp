/*
 * Chooses a Bullet shape for a collider and returns it with its centre relative to the pose. Round
 * shapes come first, then boxes whose axes survive the stretch; the rest go by their corners and
 * become a surface, a hull or an empty shape. The stretch is worked into the sizes and points, so
 * the shapes need no scaling of their own. A shared pointer owns each shape.
 */
#include "engine/physics/solid/parts.h"

#include "engine/physics/geometry.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

namespace engine::physics::solid {
namespace {

/// Bullet rounds edges by a margin, which would be felt at its default of 0.04.
constexpr float margin = 0.002f;

using ShapePointer = std::shared_ptr<btCollisionShape>;

ShapePointer makeRounded(const Rounded& round) {
    const float radius = std::max(round.radius, margin);
    if (round.halfSpine == 0)
        return ShapePointer(new btSphereShape(radius));
    // Bullet measures a capsule between the centres of its caps, which is twice the half spine.
    if (round.axis == 0)
        return ShapePointer(new btCapsuleShapeX(radius, 2 * round.halfSpine));
    if (round.axis == 2)
        return ShapePointer(new btCapsuleShapeZ(radius, 2 * round.halfSpine));
    return ShapePointer(new btCapsuleShape(radius, 2 * round.halfSpine));
}

ShapePointer makeBox(Vec3 size) {
    // Bullet takes the margin out of the half extents, so none may be smaller: size (2, 0, -4)
    // becomes (1, 0.002, 2).
    ShapePointer box(new btBoxShape(toBullet(glm::max(glm::abs(size) / 2.0f, margin))));
    box->setMargin(margin);
    return box;
}

ShapePointer makeHull(const std::vector<Vec3>& corners, Vec3 centre) {
    const std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape);
    hull->setMargin(margin);
    // `false` puts off the bounding box, which is then worked out once after the last point.
    for (const Vec3& corner : corners)
        hull->addPoint(toBullet(corner - centre), false);
    hull->recalcLocalAabb();
    return hull;
}

ShapePointer makeSurface(const std::vector<Vec3>& corners, const std::vector<std::uint32_t>& indices) {
    const std::shared_ptr<btTriangleMesh> mesh(new btTriangleMesh);
    // An incomplete triangle at the end is dropped, so 7 indices make 2 triangles. Those that name
    // a missing corner are skipped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < corners.size())
            mesh->addTriangle(toBullet(corners[indices[i]]), toBullet(corners[indices[i + 1]]),
                              toBullet(corners[indices[i + 2]]));
    if (mesh->getNumTriangles() == 0)
        return ShapePointer(new btEmptyShape);
    // The deleter keeps the mesh for as long as the shape reads it.
    return ShapePointer(new btBvhTriangleMeshShape(mesh.get(), true),
                        [mesh](btCollisionShape* shape) { delete shape; });
}

// Tells whether each column still points along its own axis, to a thousandth of its length there.
// Column (2, 0.001, 0) passes and (2, 0.01, 0) does not; a column of zeros passes. A box that
// fails becomes a hull, which can be slanted.
bool keepsAxes(const glm::mat3& stretch) {
    constexpr float tolerance = 1e-3f;
    for (int i = 0; i < 3; ++i)
        if (std::abs(stretch[i][(i + 1) % 3]) + std::abs(stretch[i][(i + 2) % 3]) > tolerance * std::abs(stretch[i][i]))
            return false;
    return true;
}

} // namespace

// The analyser loses track of the shapes once they are in their shared pointers, and takes them for leaks.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
Form makeForm(Collider3D& collider, Role role, const glm::mat3& stretch) {
    const Vec3 offset = stretch * collider.offset;
    // Lengths lose the sign, so a mirrored object gets the same round shape or box.
    const Vec3 scale{glm::length(stretch[0]), glm::length(stretch[1]), glm::length(stretch[2])};
    if (const auto round = roundedOf(collider.shape, scale))
        return {&collider, makeRounded(*round), offset};
    if (const auto* box = std::get_if<shapes::Box>(&collider.shape); box && keepsAxes(stretch))
        return {&collider, makeBox(box->size * scale), offset};

    const std::vector<Vec3> corners = cornersOf(collider, stretch);
    if (corners.empty())
        return {&collider, ShapePointer(new btEmptyShape)};
    const auto* triangles = std::get_if<shapes::Triangles>(&collider.shape);
    // The indices still fit, as `cornersOf` keeps the order of the points. Sensors and carried
    // colliders go on to the hull, which is convex and so can join an assembly.
    if (triangles && (role == Role::Scenery || role == Role::Driven))
        return {&collider, makeSurface(corners, triangles->indices)};

    Vec3 centre;
    for (const Vec3& corner : corners)
        centre += corner / static_cast<float>(corners.size());
    // The points are stored relative to the centre, and figures and assemblies add it back when
    // they place the shape.
    return {&collider, makeHull(corners, centre), centre};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace engine::physics::solid
