/*
 * Turns a task's trace text into points and draws them, either as one line or as a brush spawned
 * at each point. Both views take their points from `getTaskPosArray`, which cuts the text into
 * records and reads the two numbers behind the first comma of each. The route view only hands
 * points, color and width to its `RouteLine`, which scales them to its own area when it paints.
 */
#include "records/dashboard/examine_trace_route.h"

#include "core/log/manager_script.h"
#include "engine/services/number_text.h"

namespace records {
namespace {

using core::ManagerScript;
using training::TaskVimo;

/// A record that does not parse still gives a point: its x if that could be read, else the centre.
engine::Vec3 pointOf(std::string_view record) {
    // In "12:500,0.25,-0.5" the part before the first comma is skipped, x is 0.25 and y is -0.5.
    const std::size_t first = record.find(',');
    const std::size_t second = first == record.npos ? first : record.find(',', first + 1);
    std::optional<float> x, y;
    if (second != record.npos) {
        x = engine::parseFloat(record.substr(first + 1, second - first - 1));
        y = engine::parseFloat(record.substr(second + 1));
    }
    if (x && y)
        return {*x, *y, 0};
    ManagerScript::logcatError("Could not parse string. it might be because of a OS localization problem. (italians "
                               "bug) in getTaskPosArray");
    return {x.value_or(0), 0, 0};
}

} // namespace

void RouteLine::paint(engine::Painter& painter) const {
    if (points.size() < 2)
        return;
    // A trace has 50 samples a second, most of them a fraction of a point apart.
    constexpr float shortestStroke = 0.5f;
    const engine::Vec2 reach = area().size() / 2.0f;
    std::vector<engine::Vec2> places;
    for (const engine::Vec3& point : points) {
        // On an area of 200 by 100 the ratio (0.5, -1) lands at (50, -50).
        const engine::Vec2 place = engine::Vec2(point) * reach;
        // The distance is taken from the last place kept, not from the last sample, so a slow
        // drift still adds a place once it has gone far enough.
        if (places.empty() || glm::distance(place, places.back()) >= shortestStroke)
            places.push_back(place);
    }
    if (places.size() == 1)
        painter.fillCircle(places.front(), width, color);
    else
        painter.drawLine(places, width, color);
}

TracePoints ExamineTraceRoute::getTaskPosArray(const TaskVimo& task, bool isPolar) {
    const auto parts = training::BasicFunctions::splitRecords(task.xyTimesString);
    ManagerScript::logcat("vectorsStrings.length: {}", parts.size());
    TracePoints points;
    for (std::string_view part : parts) {
        if (part.size() < training::BasicFunctions::shortestRecord)
            continue;
        const engine::Vec3 point = pointOf(part);
        // Clamping keeps the direction: (3, 4) becomes (0.6, 0.8).
        points.push_back(isPolar ? engine::clampLength(point, 1) : point);
    }
    return points;
}

void ExamineTraceRoute::showTaskData(const TaskVimo& task) {
    const std::string_view difficulty = training::nameOf(task.Difficulty, training::difficultyNames);
    sizeChosen.emit(difficulty.empty() ? 0 : static_cast<int>(task.Difficulty));
    ManagerScript::logcat("showTaskData {}", difficulty);
    line->color = routeColor;
    line->width = routeWidth;
    line->points = getTaskPosArray(task, true);
}

void ExamineTracePng::showTaskData(const TaskVimo& task) const {
    for (const engine::Vec3& point : ExamineTraceRoute::getTaskPosArray(task, true))
        engine::spawn(brush, *parent, point);
}

} // namespace records
