#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"

#include <glm/mat3x3.hpp>
#include <optional>

namespace engine::physics {

/// The corners of a collider, offset and then stretched. None for a round shape.
std::vector<Vec2> cornersOf(const Collider2D& collider, const glm::mat3& stretch);
std::vector<Vec3> cornersOf(const Collider3D& collider, const glm::mat3& stretch);

float radiusOf(const shapes::Circle& circle, const glm::mat3& stretch);

/// Everything within `radius` of a piece of an axis: a capsule, or a sphere when the piece has no length.
struct Rounded {
    float radius = 0;
    float halfSpine = 0;
    int axis = 1;
};
std::optional<Rounded> roundedOf(const Shape3D& shape, Vec3 scale);

/// Convex, counter-clockwise pieces of at most `mostCorners` (4 or more) that together fill the outline.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, std::size_t mostCorners);

/// The points without those that lie within `gap` of the one kept before.
std::vector<Vec2> spacedOut(const std::vector<Vec2>& points, float gap);

} // namespace engine::physics
