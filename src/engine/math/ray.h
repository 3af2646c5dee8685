#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1}; ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 1, 0};
    Vec3 point;

    /// Where the ray meets the plane, if it does so ahead of its origin.
    std::optional<Vec3> meet(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        const float distance = approach == 0 ? -1 : glm::dot(point - ray.origin, normal) / approach;
        return distance < 0 ? std::nullopt : std::optional(ray.at(distance));
    }
};

} // namespace engine
