#pragma once

#include "engine/ui/widget.h"

namespace records {

/// One line of a `LineGraph`, on a child object of its own. Its `color` is the line's.
class GraphSeries : public engine::Widget {
public:
    std::string name;
    std::vector<engine::Vec2> points; ///< In the graph's values.
    float lineWidth = 3;
    float pointSize = 1; ///< A dot's diameter.
    bool hidePoints = false;
    bool squarePoints = false;
    /// Writes each point's value over it, in the graph's label style and the series' colour.
    bool showValues = false;

    void paint(engine::Painter& painter) const override;
};

/// Spreads a range of values over its area, for the series below it. With ticks it draws a grid and labels them in
/// the room it keeps free at its left and its foot.
class LineGraph : public engine::Widget {
public:
    engine::Rect range{{0, -1}, {1, 1}};
    std::vector<float> xTicks, yTicks;
    float roomLeft = 0, roomBelow = 0; ///< For the labels.
    engine::TextStyle labelStyle;
    engine::Color labelColor, gridColor;

    GraphSeries& addSeries();
    /// Does nothing when there is none.
    void deleteLastSeries();
    const std::vector<engine::Handle<GraphSeries>>& series() const { return series_; }

    /// Where a value lies in the graph's area; one outside the range lies on the edge.
    engine::Vec2 placeOf(engine::Vec2 value) const;
    /// The part of the area that the range covers.
    engine::Rect plot() const;

    void paint(engine::Painter& painter) const override;

private:
    std::vector<engine::Handle<GraphSeries>> series_;
};

} // namespace records
