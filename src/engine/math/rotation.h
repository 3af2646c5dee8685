#pragma once

#include "engine/math/vector.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

namespace engine {

/// A positive turn about z is counter-clockwise on screen, about y turns forward towards +x, and about x tips
/// forward down. A default `Quat` turns nothing.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Euler angles in degrees, applied z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle within [0, 360).
Vec3 toEuler(Quat rotation);
Quat turnAbout(Vec3 axis, float degrees);
/// The rotation that points the forward axis along `forward`, with the up axis as near to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat inverse(Quat rotation);
/// Degrees of the shortest turn between two rotations.
float angleBetween(Quat from, Quat to);
/// Normalised linear blend along the shorter way; the share is clamped to [0, 1].
Quat blend(Quat from, Quat to, float share);
/// Like `blend`, at a constant angular speed.
Quat blendSpherical(Quat from, Quat to, float share);

/// Scales, then turns, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
