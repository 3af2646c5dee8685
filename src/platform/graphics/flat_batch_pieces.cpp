/*
 * Reduces each collected piece to a 64-bit signature and the pixels it may touch, so that frames
 * can be compared without keeping their vertices. A signature starts from the state of the run and
 * then takes in the vertices in index order, so the order of triangles counts as well. The result
 * has one entry for each piece, in the same order, which the flush by regions relies on.
 */
#include "platform/graphics/flat_batch.h"

#include <bit>

#include <cmath>
#include <cstring>
#include <limits>

namespace platform {
namespace {

/// Good enough to tell frames apart: a mix of 64-bit words that spreads every bit.
std::uint64_t mix(std::uint64_t seed, std::uint64_t value) {
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15ull;
    // Multiplying carries differences only towards the higher bits; the shift below brings them
    // back down.
    seed = (seed ^ value) * odd;
    return seed ^ (seed >> 29);
}

std::uint64_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// The pixels of the area that triangles with corners in that range may touch. A pixel is covered when its centre
/// is, so one more all round is more than enough.
QRect pixelsAround(engine::Vec2 low, engine::Vec2 high, QRect area) {
    // A piece without indices keeps its infinite starting range, low above high, and touches
    // nothing.
    if (!(low.x <= high.x && low.y <= high.y))
        return {};
    if (!std::isfinite(low.x + low.y + high.x + high.y))
        return area;
    // Clamped while still floating point, since converting a number beyond the range of `int` is
    // undefined.
    const engine::Vec2 edge(-1), farEdge(area.width() + 1, area.height() + 1);
    const glm::ivec2 from(glm::clamp(glm::floor(low) - 1.0f, edge, farEdge)),
        to(glm::clamp(glm::ceil(high) + 1.0f, edge, farEdge));
    // `QRect` counts its second corner as inside, hence the - 1. A range from 2.3 to 5.5 gives 1
    // and 7, so pixels 1 to 6.
    return QRect(QPoint(from.x, from.y), QPoint(to.x - 1, to.y - 1)).intersected(area);
}

} // namespace

std::uint64_t FlatBatch::signature(const Run& run) const {
    const auto& [style, clip, first, veil] = run;
    std::uint64_t seed = mix(static_cast<std::uint64_t>(style.shading), style.texture ? style.texture->content() : 0);
    for (const float share : {veil.colour.r, veil.colour.g, veil.colour.b, veil.opacity})
        seed = mix(seed, std::bit_cast<std::uint32_t>(share));
    seed = mix(seed, static_cast<std::uint64_t>(style.blend) << 32 | static_cast<std::uint32_t>(coatMark(style.coat)));
    // Goes through 32 bits first: a negative y widened directly would overwrite the half that
    // holds x.
    seed = mix(seed, static_cast<std::uint64_t>(static_cast<std::uint32_t>(clip.x())) << 32 |
                         static_cast<std::uint32_t>(clip.y()));
    return mix(seed, static_cast<std::uint64_t>(static_cast<std::uint32_t>(clip.width())) << 32 |
                         static_cast<std::uint32_t>(clip.height()));
}

std::vector<DrawnPiece> FlatBatch::pieces(QSize area) const {
    // Each vertex once, as most are shared by several triangles.
    std::vector<std::uint64_t> vertexSignatures(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const auto& [position, texel, color] = vertices_[i];
        std::uint32_t colorBits = 0;
        std::memcpy(&colorBits, &color, sizeof colorBits);
        const std::uint64_t seed =
            mix(bitsOf(position.x) << 32 | bitsOf(position.y), bitsOf(texel.x) << 32 | bitsOf(texel.y));
        vertexSignatures[i] = mix(seed, colorBits);
    }

    const QRect whole(QPoint(0, 0), area);
    std::vector<DrawnPiece> drawn;
    drawn.reserve(pieces_.size());
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        const Run& run = runs_[pieces_[piece].run];
        std::uint64_t seed = signature(run);
        engine::Vec2 low(std::numeric_limits<float>::infinity()), high(-low);
        for (std::size_t i = pieces_[piece].firstIndex; i < endOfPiece(piece); ++i) {
            // Takes in the vertex's content, not its index, so a piece still matches when others
            // before it have shifted the numbering.
            seed = mix(seed, vertexSignatures[indices_[i]]);
            low = glm::min(low, vertices_[indices_[i]].position);
            high = glm::max(high, vertices_[indices_[i]].position);
        }
        drawn.push_back({seed, pixelsAround(low, high, whole).intersected(run.clip)});
    }
    return drawn;
}

} // namespace platform
