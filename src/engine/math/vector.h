#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Space is left-handed: x right, y up, z away from the viewer. Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace axis

/// The vector, shortened to `maxLength` when it is longer.
template <class Vector>
Vector clampLength(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector direction(Vector vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vector{};
}

/// Steps from `from` towards `to` by at most `maxStep`, never past it. Works on numbers too.
template <class Vector>
Vector moveTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::length(to - from);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

} // namespace engine
