/*
 * Measures collider shapes at world size, as plain numbers and points. The shape held in the
 * variant decides the path: shapes with corners go through `cornersOf`, while round ones yield no
 * corners and go through `radiusOf` or `roundedOf`. The functions share no state and leave the
 * collider as it was.
 */
#include "engine/physics/geometry.h"

#include <algorithm>

namespace engine::physics {

std::vector<Vec2> cornersOf(const Collider2D& collider, const glm::mat3& stretch) {
    std::vector<Vec2> corners;
    if (const auto* rectangle = std::get_if<shapes::Rectangle>(&collider.shape)) {
        const Vec2 half = rectangle->size / 2.0f;
        corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else if (const auto* polygon = std::get_if<shapes::Polygon>(&collider.shape)) {
        corners = polygon->points;
    } else if (const auto* chain = std::get_if<shapes::Chain>(&collider.shape)) {
        corners = chain->points;
    }
    // The zero keeps the third column of the stretch out of the result.
    for (Vec2& corner : corners)
        corner = stretch * Vec3(corner + collider.offset, 0);
    return corners;
}

std::vector<Vec3> cornersOf(const Collider3D& collider, const glm::mat3& stretch) {
    std::vector<Vec3> corners;
    if (const auto* box = std::get_if<shapes::Box>(&collider.shape)) {
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f})
                    corners.push_back(box->size * Vec3(x, y, z));
    } else if (const auto* hull = std::get_if<shapes::Hull>(&collider.shape)) {
        corners = hull->points;
    } else if (const auto* triangles = std::get_if<shapes::Triangles>(&collider.shape)) {
        corners = triangles->points;
    }
    for (Vec3& corner : corners)
        corner = stretch * (corner + collider.offset);
    return corners;
}

float radiusOf(const shapes::Circle& circle, const glm::mat3& stretch) {
    return std::abs(circle.radius) * std::max(glm::length(Vec2(stretch[0])), glm::length(Vec2(stretch[1])));
}

std::optional<Rounded> roundedOf(const Shape3D& shape, Vec3 scale) {
    scale = glm::abs(scale);
    if (const auto* sphere = std::get_if<shapes::Sphere>(&shape))
        return Rounded{std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z})};
    const auto* capsule = std::get_if<shapes::Capsule>(&shape);
    if (!capsule)
        return std::nullopt;
    // Any other axis would index past the three scales below.
    const int axis = std::clamp(capsule->axis, 0, 2);
    const float radius = std::abs(capsule->radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The height includes both caps, so the radius comes off each half. Radius 0.5, height 2 and
    // axis 1 at scale (1, 3, 2) give radius 1 and half spine 2; a capsule shorter than its caps
    // gets 0.
    return Rounded{radius, std::max(0.0f, capsule->height * scale[axis] / 2 - radius), axis};
}

// Measures from the last point kept, not from the last one seen, so a run of close points cannot
// vanish whole: 0, 0.6 and 1.2 with a gap of 1 leave 0 and 1.2.
std::vector<Vec2> spacedOut(const std::vector<Vec2>& points, float gap) {
    std::vector<Vec2> kept;
    for (const Vec2& point : points)
        if (kept.empty() || glm::distance(point, kept.back()) > gap)
            kept.push_back(point);
    return kept;
}

} // namespace engine::physics
