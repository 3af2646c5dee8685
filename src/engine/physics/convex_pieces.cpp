/*
 * Turns an outline into convex, anticlockwise pieces with a limited number of corners. The outline
 * is tidied first, kept whole if it already qualifies, and otherwise sliced into level bands of
 * trapezoids. The pieces are then tidied again and slivers dropped, so a degenerate outline yields
 * an empty list.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <map>

namespace engine::physics {
namespace {

using Outline = std::vector<Vec2>;

constexpr float shortestSide = 1e-4f;
constexpr float smallestArea = 1e-6f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Negative for a clockwise outline.
float areaOf(const Outline& outline) {
    // Sums a fan of triangles from the first corner, each cross product being twice a triangle's
    // area. A unit square gives 1 + 1, halved to 1.
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

Outline tidied(const Outline& outline) {
    Outline tidy = spacedOut(outline, shortestSide);
    // The outline closes by itself, so a last corner that repeats the first would add a side of no
    // length.
    while (tidy.size() > 1 && glm::distance(tidy.front(), tidy.back()) <= shortestSide)
        tidy.pop_back();
    // `isConvex` and the area filter both rely on anticlockwise order.
    if (areaOf(tidy) < 0)
        std::ranges::reverse(tidy);
    return tidy;
}

// Tests every corner against every side, not just the next one, so an outline that winds round
// itself, such as a five-pointed star drawn in one stroke, fails as well.
bool isConvex(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        for (const Vec2& point : outline)
            if (cross(outline[(i + 1) % outline.size()] - outline[i], point - outline[i]) < -smallestArea)
                return false;
    return true;
}

/// Where the side that starts at corner `side` is at that height.
Vec2 pointAt(const Outline& outline, std::size_t side, float y) {
    const Vec2 from = outline[side];
    const Vec2 to = outline[(side + 1) % outline.size()];
    // The side must not be level, or this divides by zero; `sidesCrossing` never returns a level
    // one. The clamp keeps rounding from pushing the point past the side's ends.
    return {from.x + (to.x - from.x) * std::clamp((y - from.y) / (to.y - from.y), 0.0f, 1.0f), y};
}

/// From left to right.
std::vector<std::size_t> sidesCrossing(const Outline& outline, float y) {
    std::vector<std::size_t> sides;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if ((outline[i].y < y) != (outline[(i + 1) % outline.size()].y < y))
            sides.push_back(i);
    std::ranges::stable_sort(sides, {}, [&](std::size_t side) { return pointAt(outline, side, y).x; });
    return sides;
}

/// Cuts the outline level with every corner; in each band, the inside lies between every other pair of sides.
std::vector<Outline> trapezoids(const Outline& outline) {
    std::vector<float> levels;
    for (const Vec2& corner : outline)
        levels.push_back(corner.y);
    std::ranges::sort(levels);

    std::vector<Outline> pieces;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> below;
    for (std::size_t band = 1; band < levels.size(); ++band) {
        const float bottom = levels[band - 1], top = levels[band];
        if (top - bottom < shortestSide)
            continue;
        // Halfway up a band there is no corner, so each side found spans the whole band and the
        // sides pair up evenly.
        const auto sides = sidesCrossing(outline, (bottom + top) / 2);
        decltype(below) here;
        for (std::size_t i = 0; i + 1 < sides.size(); i += 2) {
            const std::pair between{sides[i], sides[i + 1]};
            const auto [left, right] = between;
            const bool continues = below.contains(between);
            if (!continues)
                pieces.push_back({pointAt(outline, left, bottom), pointAt(outline, right, bottom), {}, {}});
            // When the same two sides bounded a piece in the band below, that piece grows by
            // having its top corners overwritten. An L with corners (0,0), (2,0), (2,1), (1,1),
            // (1,2), (0,2) has a different right side above height 1, so it makes two pieces.
            Outline& piece = pieces[here[between] = continues ? below[between] : pieces.size() - 1];
            piece[2] = pointAt(outline, right, top);
            piece[3] = pointAt(outline, left, top);
        }
        below = std::move(here);
    }
    return pieces;
}

} // namespace

std::vector<Outline> convexPieces(const Outline& outline, std::size_t mostCorners) {
    const Outline whole = tidied(outline);
    std::vector<Outline> pieces =
        whole.size() <= mostCorners && isConvex(whole) ? std::vector<Outline>{whole} : trapezoids(whole);
    // A trapezoid that narrows to a point has two equal corners, and this makes it a triangle.
    for (Outline& piece : pieces)
        piece = tidied(piece);
    std::erase_if(pieces, [](const Outline& piece) { return areaOf(piece) < smallestArea; });
    return pieces;
}

} // namespace engine::physics
