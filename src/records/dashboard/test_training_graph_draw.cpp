/*
 * Plots a task as two series over time and fits the axes and time labels to them. An update
 * removes two series, adds x and then y, and only then measures, because `fitAxes` reads whatever
 * series the graph holds at that moment.
 */
#include "records/dashboard/test_training_graph_draw.h"

#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "engine/services/number_text.h"

namespace records {
namespace {

constexpr int sampleStride = 10;
/// Tilt ratio. The graph is scaled to its highest peak, but not so far that standing still looks like swaying.
constexpr float leastReach = 0.25f;

} // namespace

void TestTrainingGraphDraw::updateGraph(const training::TaskVimo& task) {
    graph->deleteLastSeries();
    graph->deleteLastSeries();
    const GraphSeries& xSeries = addSeries(task, true);
    core::ManagerScript::logcat("x_time_Data count {}", xSeries.points.size());
    ySeriesDrawn.emit(addSeries(task, false).object());
    fitAxes();
}

GraphSeries& TestTrainingGraphDraw::addSeries(const training::TaskVimo& task, bool xAxis) {
    using training::BasicFunctions;
    GraphSeries& series = graph->addSeries();
    // Parsed samples are preferred. A task read from the database brings only the text, which is
    // parsed here instead.
    series.points = task.xyTimes.empty()
                        ? BasicFunctions::xyTimesStringToVector2(task.xyTimesString, xAxis, sampleStride)
                        : BasicFunctions::xyTimesToVector2(task.xyTimes, xAxis, sampleStride);
    series.color = xAxis ? xColor : yColor;
    series.hidePoints = true;
    return series;
}

void TestTrainingGraphDraw::fitAxes() {
    // Starting from 1 second keeps the time axis from having no width when there are no points.
    engine::Vec2 reach{1, leastReach};
    for (const auto& series : graph->series())
        for (engine::Vec2 point : series->points)
            reach = glm::max(reach, glm::abs(point));

    const auto intervals = static_cast<float>(timeLabels.size() - 1);
    // Rounding up keeps the labels whole and the last sample inside: with 6 labels, 32 seconds
    // make 5 intervals of 7, and the axis ends at 35.
    const float secondsApart = std::ceil(reach.x / intervals);
    graph->range = {{0, -reach.y}, {secondsApart * intervals, reach.y}};
    for (std::size_t i = 0; i < timeLabels.size(); ++i)
        timeLabels[i]->text = core::text("AxisSeconds", engine::fixedText(secondsApart * static_cast<float>(i), 0));
}

} // namespace records
