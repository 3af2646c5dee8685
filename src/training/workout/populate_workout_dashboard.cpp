/*
 * Shows the workout totals once they are available. On start it creates the calculations and
 * either draws at once from this device's records or waits for the cloud's log, after which the
 * same drawing step runs. That step reads the totals, fills the texts, the goal and the three
 * graphs, and then swaps the loading view for the loaded one.
 */
#include "training/workout/populate_workout_dashboard.h"

#include "core/constants.h"
#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"
#include "core/stored_setting_keys.h"
#include "core/texts/text.h"
#include "engine/services/cloud.h"
#include "engine/services/settings.h"

#include <algorithm>
#include <cmath>

namespace training {
namespace {

using core::ManagerScript;
using core::ScenesStrings;
using std::chrono::seconds;
using Columns = WorkoutTimeCalculations::Totals<int>;

// A missing, zero, negative or non-finite setting falls back to the default, because `showGoal`
// divides by this value.
float goalSeconds() {
    const float stored = engine::settings().getFloat(core::StoredSettingKeys::PREF_GOALTIME_SECONDS);
    return std::isfinite(stored) && stored > 0 ? stored : core::Constants::GOALTIME_DEFAULT;
}

// Sunday moves to column 7 and the other days keep their number, so the ordered map ends with
// Sunday.
Columns mondayFirst(const WorkoutTimeCalculations::Totals<engine::Weekday>& days) {
    constexpr int sundayColumn = 7;
    Columns columns;
    for (const auto& [day, total] : days)
        columns[day == engine::Weekday::Sunday ? sundayColumn : static_cast<int>(day)] = total;
    return columns;
}

// Columns count from 1 and labels from 0. A label is written only for a bar with time in it, and
// `at` throws if such a column has no label.
void draw(const PopulateWorkoutDashboard::Graph& graph, const Columns& columns) {
    std::vector<engine::Vec2> points;
    for (const auto& [x, total] : columns) {
        points.emplace_back(x, total.count());
        if (total.count() > 0)
            graph.labels.at(x - 1)->text = durationText(total);
    }
    graph.bars->setSeries(std::move(points));
}

} // namespace

void PopulateWorkoutDashboard::open() {
    const bool needsAccount = core::MyCloudManager::UseCloud() && !engine::cloud().auth().currentUser();
    core::MasterManager::changeScene(needsAccount ? ScenesStrings::CloudLogin : ScenesStrings::Dashboard);
}

void PopulateWorkoutDashboard::onStart() {
    whileLoading->setActive(core::MyCloudManager::UseCloud());
    // Must come before either path below, since `DataIsReady` takes the value out of this
    // optional. As a member it also lives on while the cloud is being read.
    calculations_.emplace();
    if (!core::MyCloudManager::UseCloud())
        return DataIsReady();
    // A failed read only switches the loading view off; `onceLoaded` is left as it was.
    calculations_->CreateTaskListFromCloudStore(bind(*this, &PopulateWorkoutDashboard::DataIsReady),
                                                bind(*whileLoading, &engine::Object::setActive, false));
}

void PopulateWorkoutDashboard::DataIsReady() {
    ManagerScript::logcat("data is ready");
    const WorkoutTimeCalculations& totals = calculations_.value();
    const seconds total = totals.getTotalWorkoutsTimeSpan(), thisWeek = totals.getThisWeekWorkoutsTimeSpan();
    ManagerScript::logcat("total: {} week: {}", total.count(), thisWeek.count());

    totalText->text = durationText(total);
    thisWeekText->text = durationText(thisWeek);
    showGoal(thisWeek);
    draw(weekly, mondayFirst(totals.getWeeklyTotalWorkout()));
    draw(monthly, totals.getMonthlyTotalWorkout());
    draw(yearly, totals.getYearlyTotalWorkout());

    monthlyElements->hideShowElements(false);
    yearlyElements->hideShowElements(false);
    whileLoading->setActive(false);
    onceLoaded->setActive(true);
    // The total counts whole seconds per workout, so a single workout of 0.9 s still counts as
    // none here.
    ifNoWorkouts->setActive(total.count() == 0);
}

// The unclamped ratio decides whether the goal is reached, and the clamped one fills the slider.
// With a goal of 9000 s, 2250 s fill a quarter; 10000 s fill it all and recolour the end.
void PopulateWorkoutDashboard::showGoal(seconds thisWeek) {
    const float goal = goalSeconds();
    const float ratio = static_cast<float>(thisWeek.count()) / goal;
    goalText->text = core::text("ActivityGoal", durationText(seconds(std::llround(goal))));
    goalSlider->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
    goalReached->setActive(ratio >= 1);
    goalNotReached->setActive(ratio < 1);
    if (ratio >= 1)
        goalEnd->color = goalGradient->bottom;
}

} // namespace training
