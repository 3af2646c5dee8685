/*
 * Fills the statistics screen from the database when it starts, then changes it in memory. For
 * each level and footing `onStart` reads a list of entries, `drawGraph` turns them into points,
 * and `addSeriesToGraph` makes the line, files its object in `seriesByFooting` and refits the
 * axis. `toggleSeriesListVisibilty` later uses those filed objects to show or hide a footing in
 * all the graphs at once. `labelLoneSeries` has to run after either step, as it depends on how
 * many lines are active.
 */
#include "records/stats/statistics_b.h"

#include "accounts/user.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "records/database/sql_helper.h"

#include <charconv>

namespace records {
namespace {

using core::ManagerScript;

constexpr float pointSize = 10;
constexpr float thinLine = 2, lineWidth = 3;
constexpr std::size_t manyPoints = 16; ///< From this many on, points would be a smear, so only the line is drawn.

// Reads the number after the entry's first comma: `a,86.5` gives 86.5. There is no score if the
// comma is missing, if nothing follows it, or if anything but the number does, so `a,86%` and `a,
// 86` are both turned down.
std::optional<float> scoreOf(std::string_view entry) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos || comma + 1 == entry.size())
        return std::nullopt;
    const std::string_view text = entry.substr(comma + 1);
    float score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(score) : std::nullopt;
}

/// Room for every point of the longest series, and a little beyond, so the first and last are not on the edge.
void fitToSeries(LineGraph& graph) {
    // Starting at 1 gives a graph without points the range 0.5 to 1.5 instead of an inverted one.
    // Taking the last point as the longest relies on points being in rising order of x, as
    // `drawGraph` makes them.
    float longest = 1;
    for (const auto& series : graph.series())
        if (series && !series->points.empty())
            longest = std::max(longest, series->points.back().x);
    constexpr float extraSpace = 0.5f;
    graph.range.min.x = 1 - extraSpace;
    graph.range.max.x = longest + extraSpace;
    graph.xTicks.clear();
    const int count = static_cast<int>(longest);
    // Widens the step as the series grows, to keep the ticks few: 22 tests give a step of 5 and
    // ticks at 1, 6, 11, 16 and 21. Below 8 tests the step is 1; without the lower bound it would
    // be 0 for fewer than 4, and the loop would not end.
    const int step = std::max(1, count / 4);
    for (int tick = 1; tick <= count; tick += step)
        graph.xTicks.push_back(static_cast<float>(tick));
}

/// Values over the points would run into those of another line, so only a graph of one line shows them.
void labelLoneSeries(LineGraph* graph, std::size_t mostLabelled) {
    if (!graph)
        return;
    // Hidden lines do not count, so hiding two of three footings brings the values back on the
    // third.
    const auto shown = std::ranges::count_if(
        graph->series(), [](const auto& series) { return series && series->object().activeSelf(); });
    for (const auto& series : graph->series())
        if (series)
            series->showValues = shown == 1 && series->points.size() <= mostLabelled;
}

void showWhetherEmpty(const engine::Handle<LineGraph>& graph, const engine::Handle<engine::Object>& empty) {
    if (graph && empty)
        empty->setActive(graph->series().empty());
}

} // namespace

void StatisticsB::onStart() {
    const auto& user = accounts::SignedInUser::currentUser;
    if (!user)
        return;
    ManagerScript::logcat("stats scene");
    SQLhelper::debugShowTasks();
    for (auto& list : seriesByFooting)
        list.clear();
    for (int level = 0; level < static_cast<int>(training::difficultyCount); ++level)
        for (int footing = 0; footing < static_cast<int>(training::footingCount); ++footing)
            if (LineGraph* graph = StaticOverview.at(level).get())
                drawGraph(SQLhelper::getBalanceStaticList(*user, level, footing), *graph, footing);
    for (int level = 0; level < static_cast<int>(training::difficultyCount); ++level)
        for (int footing = 0; footing < static_cast<int>(training::footingCount); ++footing)
            if (LineGraph* graph = DynamicOverview.at(level).get())
                drawGraph(SQLhelper::getBalanceDynamicList(*user, level, footing), *graph, footing);

    // Whether a graph is empty, and whether its line is alone, is known once all footings have
    // been drawn.
    for (std::size_t level = 0; level < training::difficultyCount; ++level) {
        showWhetherEmpty(StaticOverview[level], staticEmpty[level]);
        showWhetherEmpty(DynamicOverview[level], dynamicEmpty[level]);
    }
    labelLoneSeries();

    std::vector<float> means;
    for (int level = 0; level < static_cast<int>(training::difficultyCount); ++level) {
        const float mean = SQLhelper::getBalanceAvaregeBoth(*user, level);
        const auto index = static_cast<std::size_t>(level);
        // A level counts as having no tests when both its graphs are there and have no series. If
        // either graph is missing, the mean is kept, since its absence says nothing about the
        // tests.
        const bool none = StaticOverview[index] && StaticOverview[index]->series().empty() && DynamicOverview[index] &&
                          DynamicOverview[index]->series().empty();
        // A level without tests has no mean, which 0% would misstate.
        means.push_back(none ? RingGraph::noValue : mean);
    }
    if (AvaregeBoth)
        setRingGraph(*AvaregeBoth, means, ringLabels);
}

void StatisticsB::drawGraph(const std::vector<std::string>& list, LineGraph& graph, int footing) {
    if (list.empty())
        return;
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const std::optional<float> score = scoreOf(list[i]))
            points.emplace_back(static_cast<float>(i + 1), *score);
    addSeriesToGraph(graph, std::move(points), footing);
}

void StatisticsB::addSeriesToGraph(LineGraph& graph, std::vector<engine::Vec2> points, int footing) {
    GraphSeries& series = graph.addSeries();
    series.name = seriesName;
    series.color = footingColors.at(static_cast<std::size_t>(footing));
    series.squarePoints = true;
    series.pointSize = pointSize;
    series.hidePoints = points.size() >= manyPoints;
    series.lineWidth = series.hidePoints ? thinLine : lineWidth;
    series.points = std::move(points);
    // A new line takes on the footing's present state, so that it agrees with the others when the
    // footing is next toggled.
    series.object().setActive(footingVisibility.at(static_cast<std::size_t>(footing)));
    seriesByFooting.at(static_cast<std::size_t>(footing)).push_back(series.object());
    fitToSeries(graph);
}

void StatisticsB::toggleSeriesListVisibilty(int footing) {
    // A negative footing turns into a very large index here, so the one check below rejects it
    // too.
    const auto index = static_cast<std::size_t>(footing);
    if (index >= footingVisibility.size())
        return;
    footingVisibility[index] = !footingVisibility[index];
    for (const auto& series : seriesByFooting[index])
        if (series)
            series->setActive(footingVisibility[index]);
    labelLoneSeries();
}

void StatisticsB::labelLoneSeries() {
    for (std::size_t level = 0; level < training::difficultyCount; ++level) {
        // The member function hides the free one of the same name, so the call needs the
        // namespace.
        records::labelLoneSeries(StaticOverview[level].get(), mostLabelledPoints);
        records::labelLoneSeries(DynamicOverview[level].get(), mostLabelledPoints);
    }
}

void StatisticsB::exit() {
    core::MasterManager::quitToMainMenu();
}

void StatisticsB::changeScene(const std::string& scene) {
    core::MasterManager::changeScene(scene);
}

void StatisticsB::setRingGraph(RingGraph& graph, std::vector<float> values, std::vector<std::string> labels) {
    graph.labels = std::move(labels);
    graph.setValues(std::move(values));
}

} // namespace records
