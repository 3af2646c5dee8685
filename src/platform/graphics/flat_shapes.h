#pragma once

#include "platform/graphics/flat_batch.h"

/// Turns shapes, given in pixels, into triangles whose edges fade out over one pixel.
namespace platform::shapes {

/// One colour, or a blend between two along a direction.
struct Shade {
    engine::Color from, to = from;
    engine::Vec2 start, slope; ///< The share of `to` is the dot product of `slope` and the offset from `start`.

    engine::Color at(engine::Vec2 pixel) const { return blend(from, to, glm::dot(pixel - start, slope)); }
};

/// How many straight pieces make an arc look round.
int piecesFor(float radius, float radians);

/// An outline that runs up one side and back down the other, so that corners equally far from its two ends face
/// each other: any convex shape, or a bent band.
void fillStrip(FlatBatch& batch, std::span<const engine::Vec2> outline, const Shade& shade);
void fillPolygon(FlatBatch& batch, std::span<const engine::Vec2> outline, engine::Color color);
/// What lies between two outlines with equally many corners.
void fillBetween(FlatBatch& batch, std::span<const engine::Vec2> outer, std::span<const engine::Vec2> inner,
                 engine::Color color);

} // namespace platform::shapes
