#pragma once

#include "engine/graphics/mesh.h"

#include <span>

/// The white shapes from which `Model` makes all others; see there for what the arguments mean.
namespace engine::primitives {

Mesh plane(Vec2 size);
Mesh box(Vec3 size, float bevel);
Mesh extrusion(std::vector<Vec2> outline, float depth);
/// `outline` is closed, and goes round counter-clockwise; its x is the distance from the y axis.
Mesh revolution(std::span<const Vec2> outline, int sides, float degrees, bool smooth);

} // namespace engine::primitives
