#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Positive when `b` points to the left of `a`.
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when the corners go round counter-clockwise.
float signedArea(std::span<const Vec2> corners);

/// Cuts a polygon that does not cross itself into triangles that wind as it does: three corner indices for each.
std::vector<std::uint32_t> triangulate(std::span<const Vec2> corners);

} // namespace engine
