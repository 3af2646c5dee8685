/*
 * Turns a line into triangles in a FlatBatch. strokeLine thins out the points, sets one style and
 * sends a Stroker over them twice, for the core and for the rim. Both passes derive the same edge
 * from a point and a direction, so the rim begins exactly where the core ends.
 */
#include "platform/graphics/flat_lines.h"

#include "engine/math/polygon.h"
#include "platform/graphics/flat_shapes.h"

namespace platform::shapes {
namespace {

using engine::LinePoint;
using engine::Vec2;

constexpr float shortestPiece = 0.25f; ///< Pixels.

Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Walks round a line, adding either its solid core or the fading rim around that.
class Stroker {
public:
    enum class Part { Core, Rim };

    Stroker(FlatBatch& batch, Part part) : batch_(batch), part_(part) {}

    // Needs at least one point, and neighbours that differ, since their offset is normalised. A
    // single point becomes a disc, made of the two half-turn caps.
    void stroke(std::span<const LinePoint> points) {
        const auto leftAfter = [&](std::size_t i) {
            return leftOf(glm::normalize(points[i + 1].position - points[i].position));
        };
        Vec2 left = points.size() > 1 ? leftAfter(0) : Vec2(0, 1);
        fan(points.front(), left, engine::pi);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // In the first round both directions are the same, so the turn is 0 and no joint is
            // laid over the cap.
            const Vec2 before = std::exchange(left, leftAfter(i));
            const float turn = std::atan2(engine::cross(before, left), glm::dot(before, left));
            // The gap at a bend opens on its outer side: heading (1, 0) and then (0, 1) turns by
            // pi / 2, so the fan runs from -before, (0, -1), to -left, (1, 0).
            if (turn != 0)
                fan(points[i], turn > 0 ? -before : before, turn);
            for (const Vec2& side : {left, -left})
                join(spoke(points[i], side), spoke(points[i + 1], side));
        }
        fan(points.back(), -left, engine::pi);
    }

private:
    /// Adds two vertices along a ray from the point, and returns the index of the first.
    std::uint32_t spoke(const LinePoint& point, Vec2 outward) {
        // A line thinner than a pixel is drawn one pixel wide, and fainter.
        const Premultiplied color = point.color.withAlpha(point.color.a * std::min(point.width, 1.0f));
        // The fade straddles the true edge: at width 10 the core ends 4.5 pixels from the middle
        // and the rim at 5.5. At width 0.4 the core has no breadth and the alpha is multiplied by
        // 0.4.
        const Vec2 edge = point.position + outward * std::max(point.width - 1, 0.0f) / 2.0f;
        const std::uint32_t first = batch_.vertex(edge, color);
        if (part_ == Part::Core)
            batch_.vertex(point.position, color);
        else
            batch_.vertex(edge + outward, {});
        return first;
    }

    // Takes the first index of each spoke and relies on the second vertex having the index after
    // it.
    void join(std::uint32_t a, std::uint32_t b) { batch_.quad(a, a + 1, b + 1, b); }

    void fan(const LinePoint& point, Vec2 from, float radians) {
        const int pieces = piecesFor(point.width / 2, radians);
        std::uint32_t last = spoke(point, from);
        for (int i = 1; i <= pieces; ++i) {
            const float angle = radians * static_cast<float>(i) / static_cast<float>(pieces);
            const std::uint32_t next = spoke(point, from * std::cos(angle) + leftOf(from) * std::sin(angle));
            join(std::exchange(last, next), next);
        }
    }

    FlatBatch& batch_;
    Part part_;
};

} // namespace

void strokeLine(FlatBatch& batch, std::span<const LinePoint> points) {
    std::vector<LinePoint> apart;
    for (const LinePoint& point : points) {
        const bool finite = std::isfinite(point.position.x + point.position.y);
        // Measured from the last point kept: of x = 0, 0.1, 0.2 and 0.3, only 0 and 0.3 remain.
        if (finite && (apart.empty() || glm::distance(apart.back().position, point.position) >= shortestPiece))
            apart.push_back(point);
    }
    if (apart.empty())
        return;
    const bool translucent = std::ranges::any_of(apart, [](const LinePoint& point) { return point.color.a < 1; });
    // Fans and pieces overlap, which would show in a translucent line, so it gets a coat of its
    // own, shared by core and rim.
    batch.setStyle({.coat = translucent ? batch.newCoat() : 0});
    Stroker(batch, Stroker::Part::Core).stroke(apart);
    Stroker(batch, Stroker::Part::Rim).stroke(apart);
}

} // namespace platform::shapes
