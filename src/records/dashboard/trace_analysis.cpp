/*
 * Reduces a trace to two kinds of figures: the share of its samples in each quarter, and the
 * length of its path. The calculations depend only on the points passed in, and
 * `ShowQuartersStats` puts the shares into the texts.
 */
#include "records/dashboard/trace_analysis.h"

#include "core/log/manager_script.h"
#include "engine/services/number_text.h"
#include "records/charts/percent_text.h"

namespace records {
namespace {

/// From 0. Signs decide, not an angle, so that no rounding moves a point on an axis to the wrong side.
std::size_t quarterOf(engine::Vec3 point) {
    // Points with x at 0 count as right. With y at 0 they go to the lower quarter on the right and
    // the upper one on the left, so (0, 0) gives 1 and (-1, 0) gives 3.
    if (point.x < 0)
        return point.y < 0 ? 2 : 3;
    return point.y > 0 ? 0 : 1;
}

} // namespace

CalculateQuartersStat::QuartersStats CalculateQuartersStat::CalculateQuarters(const TracePoints& points) {
    std::array<int, 4> counts{};
    for (const engine::Vec3& point : points)
        ++counts[quarterOf(point)];
    core::ManagerScript::logcat("quarters: q1: {} q2: {} q3: {} q4: {} tcount: {}", counts[0], counts[1], counts[2],
                                counts[3], points.size());
    const auto percent = [&](int count) {
        // An empty trace must not reach the division.
        return points.empty() ? 0 : static_cast<float>(100.0 * count / static_cast<double>(points.size()));
    };
    const QuartersStats stats{percent(counts[0]), percent(counts[1]), percent(counts[2]), percent(counts[3])};
    core::ManagerScript::logcat("q1 final: {}", engine::floatText(stats.q1));
    return stats;
}

void CalculateQuartersStat::ShowQuartersStats(const TracePoints& points) {
    const QuartersStats stats = CalculateQuarters(points);
    q1Text->text = wholePercentText(stats.q1);
    q2Text->text = wholePercentText(stats.q2);
    q3Text->text = wholePercentText(stats.q3);
    q4Text->text = wholePercentText(stats.q4);
}

float CalculateTaskDistance::CalculateDistance(const TracePoints& points) {
    float length = 0;
    // Starting at the second point makes the length 0 for an empty trace or a single point.
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // A path from (0, 0) to (0.3, 0.4) is 0.5 long and gives 5.
    return length * factor;
}

} // namespace records
