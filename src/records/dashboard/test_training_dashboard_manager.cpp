/*
 * Writes one task, or a whole training, into the tiles and trace views of a result dashboard. A
 * training is shown by filling the dashboard from its first task and then overwriting the tiles
 * that need totals, so the order of those steps matters. The static choices of kind and level,
 * when set, take the place of what the tasks say on every dashboard.
 */
#include "records/dashboard/test_training_dashboard_manager.h"

#include "accounts/user.h"
#include "core/texts/text.h"
#include "engine/services/locale.h"
#include "engine/services/number_text.h"
#include "records/charts/percent_text.h"

namespace records {
namespace {

using training::TaskList;
using training::TaskVimo;
using Footing = TaskVimo::footingOptions;

constexpr int secondsPerMinute = 60;

// An unset handle counts as not shown, so a dashboard can do without some of the trace views.
template <class View>
bool isShown(engine::Handle<View> view) {
    return view && view->object().active();
}

std::string percentText(float percent) {
    return engine::locale().localized(engine::floatText(percent)) + "%";
}

// 59 is shown in seconds. From 60 on the minutes are rounded, so 100 seconds read as 2 minutes.
std::string lengthText(int seconds) {
    if (seconds < secondsPerMinute)
        return fmt::format("{} {}", seconds, core::text("Seconds"));
    return engine::fixedText(static_cast<double>(seconds) / secondsPerMinute, 0) + " " + core::text("Minutes");
}

} // namespace

// Title-only entries are left out of both the sum and the count: scores of 80 and 90 beside such
// an entry give 85.
float meanScore(const TaskList& tasks, Footing footing) {
    float sum = 0, count = 0;
    for (const training::TaskPtr& task : tasks) {
        if (task->footing == footing && !task->onlyTitle) {
            sum += task->finishedScore;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

void TestTrainingDashboardManager::ShowSingleTaskData(const TaskVimo& task) {
    showTraceViews(task);
    const std::string_view footing = training::nameOf(task.footing, footingKeys);
    // A footing outside the list is shown under the first key.
    dashFooting->setValue(core::text(footing.empty() ? footingKeys.front() : footing));
    score->setValue(percentText(task.finishedScore));
    dateTime->setTitle(engine::locale().dateTimeText(task.actionTime));
    dateTime->setValue(lengthText(task.time));
    // With nobody signed in the tile keeps the text it had.
    if (const auto& user = accounts::SignedInUser::currentUser)
        username->setValue(core::text("Username") + ": " + user->username);
    showLevel(static_cast<int>(task.Difficulty));
    showType(task.taskName.find("Dynamic") != std::string::npos ? "Dynamic" : "Static");
}

void TestTrainingDashboardManager::ShowMultipleTaskData(const TaskList& tasks,
                                                        core::MasterManager::difficultyEnum difficultyE,
                                                        float totalTasksTime, float totalScore) {
    // `at` throws on an empty list. This writes the first task's score, length, level and kind, so
    // it has to run before the totals below; the trace views and the date stay those of the first
    // task.
    ShowSingleTaskData(*tasks.at(0));
    showLevel(static_cast<int>(difficultyE));
    score->setValue(percentText(totalScore));
    const auto seconds = static_cast<int>(totalTasksTime);
    // The fraction is dropped and hours are not split off: 125.8 seconds read as 2:05, 3600 as
    // 60:00.
    dateTime->setValue(fmt::format("{}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute));
    rightLeg->setValue(wholePercentText(meanScore(tasks, Footing::rightFoot)));
    leftLeg->setValue(wholePercentText(meanScore(tasks, Footing::leftFoot)));
    bothLeg->setValue(wholePercentText(meanScore(tasks, Footing::bothFeet)));
    showType("Training");

    TaskList scored = tasks;
    std::erase_if(scored, [](const training::TaskPtr& task) { return task->onlyTitle; });
    trainingShown.emit(scored);
}

void TestTrainingDashboardManager::showTraceViews(const TaskVimo& task) {
    if (isShown(route))
        route->showTaskData(task);
    if (isShown(quarters) || isShown(taskDistance)) {
        // Points are left unclamped here, so that movement beyond the unit circle still counts in
        // the distance.
        const TracePoints points = ExamineTraceRoute::getTaskPosArray(task, false);
        if (isShown(quarters))
            quarters->ShowQuartersStats(points);
        if (isShown(taskDistance))
            taskDistance->setValue(engine::fixedText(CalculateTaskDistance::CalculateDistance(points), 0));
    }
    if (isShown(graph))
        graph->updateGraph(task);
    if (isShown(footingIcon))
        footingIcon->setIcon(task);
}

void TestTrainingDashboardManager::showLevel(int level) {
    // A chosen level wins even if it is the empty text. An empty key, whether chosen or from a
    // level without a name, leaves the tile as it was.
    const std::string key = chosenTaskLevel.value_or(training::nameOf(level, training::difficultyNames));
    if (!key.empty())
        difficulty->setValue(core::text(key));
}

void TestTrainingDashboardManager::showType(std::string_view ownKey) {
    // Unlike for the level, an empty choice here falls back to the task's own kind.
    taskType->setValue(core::text(chosenTaskType && !chosenTaskType->empty() ? *chosenTaskType : ownKey));
}

} // namespace records
