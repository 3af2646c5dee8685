#pragma once

#include "engine/ui/widget.h"

#include <vector>

namespace engine {

/// Upright bars in its `color`, one in each of the equal columns of its area, standing on its lower edge.
class BarGraph : public Widget {
public:
    float maximum = 0;    ///< The value at full height; 0 takes the greatest of the series.
    float headroom = 0;   ///< Kept free above a full bar, for its label.
    float widestBar = 96; ///< In a narrower column a bar leaves a gap.
    Color axisColor;
    /// One for each column, or none: each is kept just above its bar.
    std::vector<Handle<Area>> labels;

    /// Point (x, y) is the bar of height y in column x, counted from 1. There are as many columns as points.
    void setSeries(std::vector<Vec2> points) { series_ = std::move(points); }
    const std::vector<Vec2>& series() const { return series_; }
    /// In local units. A value above 0 is never too low to see.
    Rect barOf(Vec2 point) const;

    void paint(Painter& painter) const override;
    void onLayout() override;

private:
    float fullValue() const;

    std::vector<Vec2> series_;
};

} // namespace engine
