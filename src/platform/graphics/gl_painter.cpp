/*
 * Turns painter calls in local units into shapes in pixels, collected in the current FlatBatch.
 * begin sets the viewport and then the state, from which setState derives the map to pixels, the
 * clip and the magnification that the drawing methods rely on. Boxes are snapped to the pixel grid
 * and become outlines, while lines, polygons and arcs are mapped as they are. Colours take on the
 * state's tint on the way to the batch.
 */
#include "platform/graphics/gl_painter.h"

#include "engine/graphics/screen.h"
#include "engine/services/time.h"
#include "platform/graphics/flat_lines.h"
#include "platform/graphics/flat_shapes.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

// Keeps opposite corners from overlapping: a 100 by 40 box takes a radius of at most 20.
float fitted(float cornerRadius, Rect box) {
    return std::clamp(cornerRadius, 0.0f, std::min(box.width(), box.height()) / 2);
}

/// The unit vector at that angle, clockwise from the top.
Vec2 onDial(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

} // namespace

void GlPainter::begin(QRect viewport, bool overWorld) {
    viewport_ = viewport;
    overWorld_ = overWorld;
    veil_ = {};
    frame_ = engine::time().frame();
    // Comes after viewport_ is set, since the scale and the clip are worked out from it.
    setState({.clip = engine::screenRect});
}

void GlPainter::setState(const State& state) {
    state_ = state;
    // Only the width sets the scale, so the viewport needs the proportions of the screen. Taking
    // off layerOrigin_ puts the corner of a layer being baked at pixel (0, 0).
    const float scale = static_cast<float>(viewport_.width()) / engine::screenSize.x;
    toPixels_ = {state.toScreen.xAxis * scale, state.toScreen.yAxis * scale,
                 state.toScreen.origin * scale - layerOrigin_};
    pixelsPerUnit_ = {glm::length(toPixels_.xAxis), glm::length(toPixels_.yAxis)};
    // The geometric mean: axes of 2 and 8 pixels per unit give 4. It is 0 when either axis
    // collapses, which the drawing methods check before they divide by it or invert the map.
    magnification_ = std::sqrt(pixelsPerUnit_.x * pixelsPerUnit_.y);
    constexpr float slightestTurn = 1e-4f;
    // Compared with the magnification, so that the scale does not matter. A collapsed map is never
    // upright, as nothing is less than 0.
    upright_ = std::abs(toPixels_.xAxis.y) + std::abs(toPixels_.yAxis.x) < slightestTurn * magnification_;

    const Vec2 extent(viewport_.width(), viewport_.height());
    const Rect clip = state.clip.intersection(engine::screenRect);
    // The edges are rounded, not the size, so clips that share an edge on the screen share it in
    // pixels too.
    const glm::ivec2 low = glm::round(clip.min / engine::screenSize * extent);
    const glm::ivec2 high = glm::round(clip.max / engine::screenSize * extent);
    const glm::ivec2 shift(layerOrigin_);
    clip_ = clip.empty() ? QRect() : QRect(low.x - shift.x, low.y - shift.y, high.x - low.x, high.y - low.y);
    batch_->setClip(clip_);
}

/// Circles are left where they are: they have no straight edge to keep sharp, and should glide.
Rect GlPainter::snapped(Rect box, float cornerRadius) const {
    // Slightly under a half, to allow for rounding: a 40 by 40 box with radius 20 counts as a
    // circle, while a 100 by 40 one with that radius is snapped.
    constexpr float nearlyHalf = 0.499f;
    if (!upright_ || cornerRadius >= nearlyHalf * std::max(box.width(), box.height()))
        return box;
    const Rect pixels = toPixels_(box);
    constexpr float roundUp = 0.501f; // Past the half, so that rounding noise cannot part two boxes that abut.
    const Vec2 low = glm::floor(pixels.min + roundUp);
    // At least one pixel remains each way: edges at 3.1 and 3.3 both snap to 3, and the upper one
    // is moved to 4. The result is in local units again, so callers map it as they would any box.
    return toPixels_.inverse()(Rect{low, glm::max(glm::floor(pixels.max + roundUp), low + 1.0f)});
}

/// An even fill of every pixel of the screen, over a world, and not inside a kept drawing.
bool GlPainter::veilsTheWorld(Rect box, float cornerRadius, Color top, Color bottom) const {
    if (!overWorld_ || batch_ != &batches_[0] || top != bottom || cornerRadius > 0 || !upright_)
        return false;
    // Snapped to whole pixels, up to the noise of mapping them there and back.
    const Rect pixels = toPixels_(snapped(box, cornerRadius));
    // Testing the outermost pixel centres leaves half a pixel for noise: at 1920 by 1080 they are
    // (0.5, 0.5) and (1919.5, 1079.5).
    const Rect everyPixelCentre{Vec2(0.5f), Vec2(viewport_.width(), viewport_.height()) - 0.5f};
    const bool covers = pixels.contains(everyPixelCentre.min) && pixels.contains(everyPixelCentre.max);
    return covers && clip_.contains(QRect(QPoint(0, 0), viewport_.size()));
}

int GlPainter::piecesPerCorner(Rect box, float cornerRadius) const {
    return cornerRadius > 0 ? shapes::piecesFor(fitted(cornerRadius, box) * magnification_, engine::pi / 2) : 0;
}

/// Clockwise from the right end of the top edge.
std::vector<Vec2> GlPainter::outlineOf(Rect box, float cornerRadius, int pieces) const {
    // Each corner adds pieces + 1 points, so 0 pieces give 4 and 3 give 16, even where a radius of
    // 0 makes them coincide. As the walk starts and ends at the top, points equally far from its
    // two ends face each other, which fillStrip needs.
    const float radius = fitted(cornerRadius, box);
    const Rect centres = box.grown(-radius);
    std::vector<Vec2> outline;
    outline.reserve(4 * (pieces + 1));
    float quarters = 0;
    for (const Vec2& centre : {centres.max, centres.at({1, 0}), centres.min, centres.at({0, 1})}) {
        for (int i = 0; i <= pieces; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(std::max(pieces, 1));
            outline.push_back(toPixels_(centre + onDial((quarters + share) * engine::pi / 2) * radius));
        }
        ++quarters;
    }
    return outline;
}

void GlPainter::fillGradient(Rect box, float cornerRadius, Color top, Color bottom) {
    if (box.empty() || magnification_ == 0 || (top.a <= 0 && bottom.a <= 0))
        return;
    if (veilsTheWorld(box, cornerRadius, top, bottom)) {
        veil_ = veil_.under(top * state_.tint);
        batch_->veilCollected(top * state_.tint);
        return;
    }
    box = snapped(box, cornerRadius);
    const engine::Affine toLocal = toPixels_.inverse();
    // The change in the share of the top colour per pixel, along each pixel axis. For an upright
    // box 50 units high at 2 pixels per unit it is (0, 0.01), reaching 1 after 100 pixels.
    const Vec2 slope = Vec2(toLocal.xAxis.y, toLocal.yAxis.y) / box.height();
    shapes::fillStrip(*batch_, outlineOf(box, cornerRadius, piecesPerCorner(box, cornerRadius)),
                      {bottom * state_.tint, top * state_.tint, toPixels_(box.min), slope});
}

void GlPainter::strokeBox(Rect box, float cornerRadius, float width, Color color) {
    if (box.empty() || magnification_ == 0 || width <= 0 || color.a <= 0)
        return;
    const Rect outer = snapped(box, cornerRadius);
    // Whole pixels, and at least one: 1.3 units at 2 pixels per unit are 2.6 pixels, which become
    // 3, or 1.5 units.
    width = std::max(std::round(width * magnification_), 1.0f) / magnification_;
    const Rect inner = outer.grown(-width);
    // The two sides of the frame meet, so there is no hole left to draw round.
    if (inner.empty())
        return fillBox(box, cornerRadius, color);
    // Both outlines use this count because fillBetween pairs their corners by index. The inner
    // radius shrinks by the width to keep the arcs concentric; below 0 it is clamped, giving
    // square inner corners.
    const int pieces = piecesPerCorner(outer, cornerRadius);
    shapes::fillBetween(*batch_, outlineOf(outer, cornerRadius, pieces),
                        outlineOf(inner, fitted(cornerRadius, outer) - width, pieces), color * state_.tint);
}

void GlPainter::drawLine(std::span<const Vec2> points, float width, Color color) {
    std::vector<engine::LinePoint> line;
    line.reserve(points.size());
    for (const Vec2& point : points)
        line.push_back({point, width, color});
    // Mapping and tinting happen there, so doing either here would apply it twice.
    drawTaperedLine(line);
}

void GlPainter::drawTaperedLine(std::span<const engine::LinePoint> points) {
    std::vector<engine::LinePoint> line;
    line.reserve(points.size());
    for (const auto& [position, width, color] : points)
        line.push_back({toPixels_(position), width * magnification_, color * state_.tint});
    shapes::strokeLine(*batch_, line);
}

void GlPainter::fillPolygon(std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3)
        return;
    std::vector<Vec2> outline(corners.size());
    std::ranges::transform(corners, outline.begin(), toPixels_);
    shapes::fillPolygon(*batch_, outline, color * state_.tint);
}

// Angles are in degrees, clockwise from the top; a negative sweep runs the other way.
void GlPainter::drawArc(Vec2 centre, float radius, float width, float from, float sweep, Color color) {
    if (radius <= 0 || width <= 0 || sweep == 0 || magnification_ == 0)
        return;
    if (std::abs(sweep) >= 360)
        return strokeCircle(centre, radius, width, color);
    const float innerRadius = radius - width;
    const int pieces = shapes::piecesFor(radius * magnification_, engine::toRadians(sweep));
    std::vector<Vec2> outline(2 * (pieces + 1));
    for (int i = 0; i <= pieces; ++i) {
        const Vec2 ray = onDial(engine::toRadians(from + sweep * static_cast<float>(i) / static_cast<float>(pieces)));
        outline[i] = toPixels_(centre + ray * radius);
        // The inner arc is filled in from the back, so that each inner point faces the outer one
        // at its angle: with 4 pieces there are 10 points, and 1 faces 8.
        outline[outline.size() - 1 - i] = toPixels_(centre + ray * innerRadius);
    }
    // With a hole narrower than this, or a width beyond the radius, the inner arc gives way to the
    // centre. That slice is concave for sweeps between 180 and 360 degrees, so it is triangulated
    // instead of filled as a strip.
    if (innerRadius * magnification_ >= 1)
        return shapes::fillStrip(*batch_, outline, {color * state_.tint});
    outline.resize(pieces + 1);
    outline.push_back(toPixels_(centre));
    shapes::fillPolygon(*batch_, outline, color * state_.tint);
}

} // namespace platform
