/*
 * Draws line graphs as a parent widget with one child object per series. The graph turns values
 * into places and paints the grid and tick labels; each series asks its parent for those places
 * and paints its own line, dots and value labels. Both measure from the same `plot`, which keeps
 * lines and grid aligned.
 */
#include "records/charts/line_graph.h"

#include "engine/services/number_text.h"

namespace records {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float gridWidth = 1;
constexpr float labelGap = 8;

} // namespace

void GraphSeries::paint(engine::Painter& painter) const {
    // A series must sit directly below the object that holds its graph, as `addSeries` arranges.
    const LineGraph& graph = object().parent()->require<LineGraph>();
    std::vector<Vec2> places;
    places.reserve(points.size());
    for (Vec2 point : points)
        places.push_back(graph.placeOf(point));
    // A single point makes no line but can still show its dot and value.
    if (places.size() > 1)
        painter.drawLine(places, lineWidth, color);
    if (!hidePoints)
        for (Vec2 place : places)
            painter.fillBox(Rect::around(place, Vec2(pointSize)), squarePoints ? 0 : pointSize / 2, color);
    if (!showValues)
        return;
    // The text hangs from the top of its box, which is just its height above the point; below it where the plot ends
    // above, so that a top score's label stays clear of a title over the graph.
    const float height = graph.labelStyle.size * 1.15f;
    const float top = graph.plot().max.y;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float clearance = pointSize / 2 + labelGap / 4;
        // With a text height of 23, a clearance of 7 and the top at 300, a point at 265 needs 295
        // and is labelled above. One at 280 would need 310, so its label goes below, from 250 to
        // 273.
        const bool above = places[i].y + clearance + height <= top;
        const Vec2 foot = places[i] + Vec2{0, above ? clearance : -clearance - height};
        painter.drawText(engine::floatText(points[i].y), graph.labelStyle,
                         {foot - Vec2{height * 2, 0}, foot + Vec2{height * 2, height}}, false, color);
    }
}

GraphSeries& LineGraph::addSeries() {
    // The handle is kept beside the child object so that the last series can be found and
    // destroyed.
    return *series_.emplace_back(engine::createArea(object(), "Series").add<GraphSeries>());
}

void LineGraph::deleteLastSeries() {
    if (series_.empty())
        return;
    // The object is reached through the handle, so it is destroyed before the handle is removed.
    series_.back()->object().destroy();
    series_.pop_back();
}

Rect LineGraph::plot() const {
    // In an area of 400 by 300, 40 at the left and 30 below leave a plot of 360 by 270 in the
    // upper right.
    const Rect whole = area().rect();
    return {{whole.min.x + roomLeft, whole.min.y + roomBelow}, whole.max};
}

Vec2 LineGraph::placeOf(Vec2 value) const {
    // In a range from 0 to 10, the value 2.5 has the share 0.25 and lies a quarter of the way
    // across the plot.
    const Vec2 share{engine::shareOf(range.min.x, range.max.x, value.x),
                     engine::shareOf(range.min.y, range.max.y, value.y)};
    return plot().at(share);
}

void LineGraph::paint(engine::Painter& painter) const {
    const Rect inner = plot();
    const float height = labelStyle.size * 1.3f;
    for (const float y : yTicks) {
        const float at = placeOf({range.min.x, y}).y;
        painter.drawLine({inner.min.x, at}, {inner.max.x, at}, gridWidth, gridColor);
        // Without room at the left the grid lines remain, but their labels are left out.
        if (roomLeft > 0) {
            engine::TextStyle right = labelStyle;
            right.align = engine::Align::End;
            painter.drawText(engine::floatText(y), right,
                             {{inner.min.x - roomLeft, at - height / 2}, {inner.min.x - labelGap, at + height / 2}},
                             false, labelColor);
        }
    }
    // The x ticks have labels only, so without room below there is nothing left to draw.
    if (roomBelow <= 0)
        return;
    engine::TextStyle centred = labelStyle;
    centred.align = engine::Align::Centre;
    for (const float x : xTicks) {
        const float at = placeOf({x, range.min.y}).x;
        painter.drawText(engine::floatText(x), centred,
                         {{at - height * 2, inner.min.y - roomBelow}, {at + height * 2, inner.min.y - labelGap / 2}},
                         false, labelColor);
    }
}

} // namespace records
