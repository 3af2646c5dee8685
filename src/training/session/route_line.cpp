#include "training/session/route_line.h"

namespace training {

void RouteLine::show(const std::vector<engine::Vec3>& worldPoints, float worldWidth) {
    points_.clear();
    for (const engine::Vec3& point : worldPoints)
        points_.emplace_back(object().toLocal(point));
    width_ = worldWidth / object().worldScale().x;
}

void RouteLine::paint(engine::Painter& painter) const {
    if (points_.size() > 1)
        painter.drawLine(points_, width_, color);
}

} // namespace training
