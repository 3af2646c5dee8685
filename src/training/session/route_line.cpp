/*
 * Keeps a route in local coordinates and draws it through a cached image. `show` counts up only
 * when the points or the width differ, and `paint` uses that count with the colour as the image's
 * version.
 */
#include "training/session/route_line.h"

namespace training {

void RouteLine::show(const std::vector<engine::Vec3>& worldPoints, float worldWidth) {
    std::vector<engine::Vec2> points;
    points.reserve(worldPoints.size());
    for (const engine::Vec3& point : worldPoints)
        points.emplace_back(object().toLocal(point));
    // Only the x scale counts: a world width of 6 at scale 2 becomes 3.
    const float width = worldWidth / object().worldScale().x;
    // Showing an unchanged route again must not raise the count, or the kept image would lose its
    // use.
    if (points == points_ && width == width_)
        return;
    points_ = std::move(points);
    width_ = width;
    ++routesShown_;
}

void RouteLine::paint(engine::Painter& painter) const {
    if (points_.size() < 2)
        return;
    // Starts at a real point, since a box starting at zero would stretch to the origin.
    engine::Rect box{points_.front(), points_.front()};
    for (const engine::Vec2& point : points_)
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    painter.drawCached({this, version_.of({color, routesShown_})}, box.grown(width_),
                       [this](engine::Painter& onto) { onto.drawLine(points_, width_, color); });
}

} // namespace training
