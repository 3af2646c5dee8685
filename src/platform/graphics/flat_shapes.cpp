#include "platform/graphics/flat_shapes.h"

#include "engine/math/polygon.h"

namespace platform::shapes {
namespace {

using engine::Vec2;
using Outline = std::span<const Vec2>;

constexpr float feather = 0.5f;        ///< Pixels to either side of an edge.
constexpr float roundness = 0.08f;     ///< Pixels by which a piece may stray from its arc.
constexpr float largeArea = 100 * 100; ///< From here on, not blending saves more than another draw call costs.
constexpr float bluntestMitre = 0.25f;

/// The direction from a corner to the next one that lies apart from it, `step` places at a time.
Vec2 leaving(Outline outline, std::size_t corner, std::size_t step) {
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 offset = outline[(corner + i * step) % outline.size()] - outline[corner];
        if (constexpr float apart = 0.004f; glm::length(offset) > apart)
            return glm::normalize(offset);
    }
    return {};
}

/// Adds the fading edge, on the outside for a `side` of 1 and on the inside for -1. Returns the index of the first
/// solid vertex; those of the further corners follow at every second index.
std::uint32_t addEdge(FlatBatch& batch, Outline outline, const Shade& shade, float side = 1) {
    const float outward = engine::signedArea(outline) < 0 ? -side : side;
    const auto count = static_cast<std::uint32_t>(outline.size());
    const std::uint32_t first = batch.vertexCount();
    batch.setStyle({});
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2 along = (leaving(outline, i, 1) - leaving(outline, i, count - 1)) / 2.0f;
        const Vec2 mitre = Vec2(along.y, -along.x) * outward / std::max(glm::dot(along, along), bluntestMitre);
        batch.vertex(outline[i] - mitre * feather, shade.at(outline[i]));
        batch.vertex(outline[i] + mitre * feather, {});
        const std::uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        batch.quad(here, here + 1, next + 1, next);
    }
    return first;
}

void beginInterior(FlatBatch& batch, Outline outline, const Shade& shade) {
    const bool opaque = shade.from.a >= 1 && shade.to.a >= 1;
    batch.setStyle({.blend = !opaque || std::abs(engine::signedArea(outline)) < largeArea});
}

} // namespace

int piecesFor(float radius, float radians) {
    constexpr float most = 256;
    const float pieces = std::ceil(std::abs(radians) * std::sqrt(radius / (8 * roundness)));
    return pieces > 1 ? static_cast<int>(std::min(pieces, most)) : 1;
}

void fillStrip(FlatBatch& batch, Outline outline, const Shade& shade) {
    const std::uint32_t first = addEdge(batch, outline, shade);
    beginInterior(batch, outline, shade);
    for (std::uint32_t low = first, high = batch.vertexCount() - 2; low + 2 < high; low += 2, high -= 2)
        batch.quad(low, low + 2, high - 2, high);
}

void fillPolygon(FlatBatch& batch, Outline outline, engine::Color color) {
    const std::uint32_t first = addEdge(batch, outline, {color});
    beginInterior(batch, outline, {color});
    const std::vector<std::uint32_t> corners = engine::triangulate(outline);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        batch.triangle(first + 2 * corners[i], first + 2 * corners[i + 1], first + 2 * corners[i + 2]);
}

void fillBetween(FlatBatch& batch, Outline outer, Outline inner, engine::Color color) {
    const std::uint32_t outside = addEdge(batch, outer, {color});
    const std::uint32_t inside = addEdge(batch, inner, {color}, -1);
    const std::uint32_t span = inside - outside;
    for (std::uint32_t here = 0; here < span; here += 2) {
        const std::uint32_t next = (here + 2) % span;
        batch.quad(outside + here, outside + next, inside + next, inside + here);
    }
}

} // namespace platform::shapes
