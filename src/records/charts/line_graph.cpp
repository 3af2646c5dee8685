#include "records/charts/line_graph.h"

namespace records {

using engine::Vec2;

void GraphSeries::paint(engine::Painter& painter) const {
    const LineGraph& graph = object().parent()->require<LineGraph>();
    std::vector<Vec2> places;
    places.reserve(points.size());
    for (Vec2 point : points)
        places.push_back(graph.placeOf(point));
    if (places.size() > 1)
        painter.drawLine(places, lineWidth, color);
    if (!hidePoints)
        for (Vec2 place : places)
            painter.fillCircle(place, pointSize / 2, color);
}

GraphSeries& LineGraph::addSeries() {
    return *series_.emplace_back(engine::createArea(object(), "Series").add<GraphSeries>());
}

void LineGraph::deleteLastSeries() {
    if (series_.empty())
        return;
    series_.back()->object().destroy();
    series_.pop_back();
}

Vec2 LineGraph::placeOf(Vec2 value) const {
    const Vec2 share{engine::shareOf(range.min.x, range.max.x, value.x),
                     engine::shareOf(range.min.y, range.max.y, value.y)};
    return (share - 0.5f) * area().size();
}

} // namespace records
