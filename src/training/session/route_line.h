#pragma once

#include "engine/ui/widget.h"

namespace training {

/// The path that the target circle is going to take, on a canvas.
class RouteLine : public engine::Widget {
public:
    /// Takes the points and the width in world units, and then moves with its object. No points clear it.
    void show(const std::vector<engine::Vec3>& worldPoints, float worldWidth);
    const std::vector<engine::Vec2>& points() const { return points_; }

    void paint(engine::Painter& painter) const override;

private:
    std::vector<engine::Vec2> points_;
    float width_ = 0;
    int routesShown_ = 0;
    /// The route is long and seldom changes: it is drawn through a kept image.
    mutable engine::DrawingVersion<std::pair<engine::Color, int>> version_;
};

} // namespace training
