/*
 * Builds the training part of the results dashboard: a card with one row per footing, two tiles
 * and a strip of bars. The building functions lay the objects out once and leave them without
 * figures. The figures come later, through callbacks added to the manager's trainingShown, which
 * each take the whole task list and write into handles they captured by value. The three footing
 * tiles go to the manager's own fields instead.
 */
#include "records/charts/percent_text.h"
#include "records/charts/score_bars.h"
#include "scenes/results/dashboard_views.h"

namespace scenes {
namespace {

using engine::Handle;
using engine::Object;
using records::TestTrainingDashboardManager;
using training::TaskList;
using Footing = training::TaskVimo::footingOptions;
namespace theme = kit::theme;
namespace type = kit::type;

// The footing's number picks the key, the icon and the colour as well as the row's place, so the
// enum's order must match those three tables. An index of 1 puts the row at 28 + 104 = 132.
records::DashboardRect& footMean(Object& card, Footing footing, TestTrainingDashboardManager& manager) {
    const auto index = static_cast<std::size_t>(footing);
    Object& row = kit::holder(card, records::footingKeys[index], {24, 28 + 104 * static_cast<float>(index), 304, 80});
    kit::picture(row, footingIcons[index], {0, 10, 56, 56}, footingColors[index]);
    auto& tile = row.add<records::DashboardRect>();
    tile.title = kit::text(row, records::footingKeys[index], type::note, {72, 0, 136, 52});
    tile.value = kit::text(row, {}, type::heading.right(), {208, 0, 96, 52});
    const Handle bar = kit::progressBar(row, {72, 54, 232, 12}, footingColors[index]);
    manager.trainingShown.add(
        [bar, footing](const TaskList& tasks) { bar->fillAmount = records::meanScore(tasks, footing) / 100; });
    return tile;
}

void addTaskTiles(Object& parent, TestTrainingDashboardManager& manager) {
    const Handle count = dashboardTile(parent, "TasksPlayed", dashboardPlaces::lowerLeft);
    const Handle best = dashboardTile(parent, "BestTask", dashboardPlaces::lowerRight);
    manager.trainingShown.add([count, best](const TaskList& tasks) {
        // Starting at 0 gives an empty list a defined result: a count of 0 and a best score of 0.
        float highest = 0;
        for (const training::TaskPtr& task : tasks)
            highest = std::max(highest, task->finishedScore);
        count->setValue(std::to_string(tasks.size()));
        best->setValue(records::wholePercentText(highest));
    });
}

void addTaskBars(Object& card, TestTrainingDashboardManager& manager) {
    kit::text(card, "TaskByTask", type::note, {28, 16, 124, 144});
    const Handle chart = kit::holder(card, "TaskScores", {160, 18, 760, 136}).add<records::ScoreBars>();
    chart->color = theme::text;
    chart->trackColor = theme::control;
    chart->numberStyle = type::small.centred().style;
    manager.trainingShown.add([chart](const TaskList& tasks) {
        // Clearing first keeps the bars of an earlier training from staying when the callback runs
        // again.
        chart->bars.clear();
        for (const training::TaskPtr& task : tasks)
            chart->bars.push_back({task->finishedScore, footingColors.at(static_cast<std::size_t>(task->footing))});
    });
}

} // namespace

void addTrainingViews(Object& parent, TestTrainingDashboardManager& manager) {
    Object& feet = kit::card(parent, dashboardPlaces::square);
    manager.bothLeg = footMean(feet, Footing::bothFeet, manager);
    manager.rightLeg = footMean(feet, Footing::rightFoot, manager);
    manager.leftLeg = footMean(feet, Footing::leftFoot, manager);
    addTaskTiles(parent, manager);
    addTaskBars(kit::card(parent, dashboardPlaces::strip), manager);
}

} // namespace scenes
