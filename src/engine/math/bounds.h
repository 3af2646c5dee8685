#pragma once

#include "engine/math/rotation.h"

#include <glm/common.hpp>

namespace engine {

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    /// Of the sphere around it.
    float radius() const { return glm::length(size()) / 2; }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    Bounds including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    /// The box around the mapped one.
    Bounds transformed(const Mat4& matrix) const {
        const Vec3 extent = size();
        return around(matrix * Vec4(centre(), 1),
                      glm::abs(matrix[0] * extent.x) + glm::abs(matrix[1] * extent.y) + glm::abs(matrix[2] * extent.z));
    }
};

} // namespace engine
