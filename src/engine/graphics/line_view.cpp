/*
 * Hands its points to the sink as one line in world units.
 */
#include "engine/graphics/line_view.h"

namespace engine {

void LineView::describe(EffectSink& sink) const {
    if (points.size() < 2)
        return;
    const float worldWidth = width * unit();
    std::vector<EffectSink::Point> line;
    line.reserve(points.size() + 1);
    for (const Vec3& point : points)
        line.push_back({worldSpace ? point : object().toWorld(point), worldWidth, color});
    // Repeats the first point, already converted; the reserve above counts it in.
    if (closed)
        line.push_back(line.front());
    sink.line(line);
}

} // namespace engine
