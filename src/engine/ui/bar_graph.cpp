/*
 * Draws a series as bars over grid lines. Painting and label layout both take their rectangles
 * from `barOf`, so labels follow the bars that are drawn.
 */
#include "engine/ui/bar_graph.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float barShareOfColumn = 0.64f;
constexpr float lowestBar = 6;
constexpr float cornerRadius = 10;
constexpr float axisWidth = 2;
constexpr int gridLines = 4;
constexpr float gridAlpha = 0.4f;

} // namespace

float BarGraph::fullValue() const {
    return maximum > 0 ? maximum : std::ranges::max(series_, {}, [](Vec2 point) { return point.y; }).y;
}

// Needs a series that is not empty, since its length divides the width.
Rect BarGraph::barOf(Vec2 point) const {
    const Rect plot = bounds();
    const float column = plot.width() / static_cast<float>(series_.size());
    // Columns count from 1, so with four columns across 400 units, x = 1 is centred 50 from the
    // left.
    const float centre = plot.min.x + (point.x - 0.5f) * column;
    const float half = std::min(column * barShareOfColumn, widestBar) / 2;
    const float room = plot.height() - headroom;
    // With 200 units of room and a full value of 50, a value of 1 gives 4, raised to 6, and 60
    // stops at 200. Values of 0 or less skip the division.
    const float height = point.y > 0 ? std::max(lowestBar, room * std::min(point.y / fullValue(), 1.0f)) : 0;
    return {{centre - half, plot.min.y}, {centre + half, plot.min.y + height}};
}

void BarGraph::paint(Painter& painter) const {
    const Rect plot = bounds();
    const auto rule = [&](float y, Color shade) {
        painter.fillBox({{plot.min.x, y - axisWidth}, {plot.max.x, y}}, 0, shade);
    };
    // Without a positive value only the axis is drawn.
    const bool hasBars = std::ranges::any_of(series_, [](Vec2 point) { return point.y > 0; });
    for (int line = 1; hasBars && line <= gridLines; ++line)
        rule(plot.min.y + (plot.height() - headroom) * static_cast<float>(line) / gridLines,
             axisColor.withAlpha(axisColor.a * gridAlpha));
    rule(plot.min.y, axisColor);

    for (const Vec2& point : series_) {
        if (point.y <= 0)
            continue;
        const Rect bar = barOf(point);
        painter.fillBox(bar, cornerRadius, color);
        // Only the top is round.
        painter.fillBox({bar.min, {bar.max.x, bar.centre().y}}, 0, color);
    }
}

void BarGraph::onLayout() {
    for (const Vec2& point : series_) {
        const int column = static_cast<int>(point.x) - 1;
        // Labels are matched by x, not by position in the series; columns without a live label are
        // skipped.
        if (column < 0 || column >= std::ssize(labels) || !labels[column])
            continue;
        Area& label = *labels[column];
        const Rect bar = barOf(point);
        // Half the label's height puts its lower edge on the bar's top.
        label.pin({0.5f, 0.5f}, {bar.centre().x, bar.max.y + label.size().y / 2}, label.size());
    }
}

} // namespace engine
