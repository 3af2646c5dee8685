/*
 * Builds, converts and blends rotations held as quaternions, which are expected to have length 1.
 * In a product the right-hand turn acts first. Angles come in and go out in degrees, with radians
 * used inside.
 */
#include "engine/math/rotation.h"

#include "engine/math/scalar.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat fromEuler(Vec3 degrees) {
    return turnAbout(axis::up, degrees.y) * turnAbout(axis::right, degrees.x) * turnAbout(axis::forward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    constexpr float pole = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where `asin` would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // There z is set to 0 and y takes the whole turn.
    if (std::abs(sinX) > pole) // Looking straight up or down, y and z turn about the same axis.
        radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    return {wrap(toDegrees(radians.x), 360), wrap(toDegrees(radians.y), 360), wrap(toDegrees(radians.z), 360)};
}

Quat turnAbout(Vec3 axis, float degrees) {
    const Vec3 unit = direction(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(toRadians(degrees), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = direction(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = direction(glm::cross(up, z));
    // With `up` zero or parallel to `forward`, another up is chosen. Looking straight up it is
    // backward, as if tipped there from level.
    if (x == Vec3{})
        x = direction(glm::cross(std::abs(z.y) < 0.5f ? axis::up : axis::forward * -z.y, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat inverse(Quat rotation) {
    // The conjugate equals the inverse only at length 1.
    return glm::conjugate(rotation);
}

float angleBetween(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return toDegrees(2 * std::acos(clamp01(std::abs(glm::dot(from, to)))));
}

Quat blend(Quat from, Quat to, float share) {
    share = clamp01(share);
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Quat blendSpherical(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, clamp01(share)));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
