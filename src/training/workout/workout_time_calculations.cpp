/*
 * Collects workouts from the device's database or the cloud's activity log and sums their seconds
 * by period. Both sources end up in the same list, so the totals need not know where a workout
 * came from. The cloud path fills that list only when its answer arrives, so totals taken earlier
 * are zero. Every total walks the whole list again, and those for the current week, month or year
 * ask the clock anew each time.
 */
#include "training/workout/workout_time_calculations.h"

#include "accounts/cloud/cloud_store_structure_strings.h"
#include "accounts/cloud/my_cloud_auth.h"
#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"
#include "engine/services/clock.h"
#include "records/database/sql_helper.h"

#include <algorithm>
#include <cmath>

namespace training {
namespace {

using core::ManagerScript;
using engine::DateTime;
using engine::Weekday;
using Duration = WorkoutTimeCalculations::Duration;
template <class Key>
using Totals = WorkoutTimeCalculations::Totals<Key>;

constexpr int daysInWeek = 7, weeksInMonth = 4, monthsInYear = 12;
/// Far beyond any real record, and far below where a sum would overflow.
constexpr double mostSeconds = 1e9;

// Drops the fraction of each workout before adding, for the total and the week's figure. Three
// workouts of 59.6 s count as 177 s here, but as 180 s in the graphs, which use `roundedToEven`.
Duration cutOff(const TaskVimo& workout) {
    return Duration(static_cast<Duration::rep>(workout.finishedScore));
}

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
Duration roundedToEven(const TaskVimo& workout) {
    return Duration(std::llrint(workout.finishedScore));
}

// Adding 7 before the remainder keeps the day count from going negative. On a Sunday the
// difference is -1, so (-1 + 7) % 7 goes back 6 days; on a Monday it goes back none. Midnight then
// lets the whole Monday count.
DateTime startOfWeek() {
    const DateTime now = engine::clock().now();
    const int sinceMonday = static_cast<int>(now.weekday()) - static_cast<int>(Weekday::Monday);
    return now.plusDays(-((sinceMonday + daysInWeek) % daysInWeek)).midnight();
}

// Enters every key up front, so that a period without workouts still gets a bar of zero.
template <class Key>
Totals<Key> zeroes(int first, int count) {
    Totals<Key> totals;
    for (int key = first; key < first + count; ++key)
        totals[static_cast<Key>(key)] = {};
    return totals;
}

// Each document is one day, with its date as the id, and each numeric field in it becomes one
// workout of that day. Ids that are no date and fields that hold no double are passed over.
TaskList workoutsOf(const std::vector<engine::CloudDocument>& days) {
    TaskList workouts;
    for (const auto& [id, fields] : days) {
        const auto day = engine::parseDate(id, accounts::CloudStoreStructureStrings::LOGS_DATE_FORMAT);
        if (!day)
            continue;
        for (const auto& [activity, value] : fields) {
            const double* seconds = std::get_if<double>(&value);
            if (!seconds)
                continue;
            ManagerScript::logcat("{0}: {1}", activity, *seconds);
            TaskVimo& workout = *workouts.emplace_back(std::make_shared<TaskVimo>());
            // Negative times become 0 and huge ones are capped, which keeps the later conversion
            // to whole seconds in range.
            workout.finishedScore = static_cast<float>(std::clamp(*seconds, 0.0, mostSeconds));
            workout.actionTime = *day;
        }
    }
    return workouts;
}

} // namespace

WorkoutTimeCalculations::WorkoutTimeCalculations() {
    if (!core::MyCloudManager::UseCloud())
        allWorkouts = records::SQLhelper::getAllWorkOutTimeTasks();
}

// Starts the read and returns at once. The listener uses `this`, so its subscription is kept in
// `reading_` and ends with this object. The callback handed to the cloud holds only the shared
// signal, which therefore still exists when the answer comes, even if nobody listens any more.
void WorkoutTimeCalculations::CreateTaskListFromCloudStore(const engine::Action& afterAction,
                                                           const engine::Action& onFailure) {
    const auto days = accounts::MyCloudAuth().myCloudStore.GetUserLogs();
    const auto finished = std::make_shared<engine::Signal<>>();
    reading_ = finished->listen([=, this] {
        if (!days.completed()) {
            ManagerScript::logcatError("Could not read the activity log: {}", days.error());
            return onFailure ? onFailure() : void();
        }
        // Replaces the list instead of adding to it, and does so before `afterAction`, which may
        // read the totals straight away.
        allWorkouts = workoutsOf(days.result());
        ManagerScript::logcat("CreateTaskListFromCloudStore");
        afterAction();
    });
    engine::cloud().whenFinished(days, [finished] { finished->emit(); });
}

Duration WorkoutTimeCalculations::getTotalWorkoutsTimeSpan() const {
    Duration total{};
    for (const TaskPtr& workout : allWorkouts)
        total += cutOff(*workout);
    return total;
}

Duration WorkoutTimeCalculations::getThisWeekWorkoutsTimeSpan() const {
    const DateTime monday = startOfWeek();
    Duration total{};
    for (const TaskPtr& workout : allWorkouts)
        if (workout->actionTime >= monday)
            total += cutOff(*workout);
    return total;
}

// Uses the same Monday as the week's total, so both select the same workouts and differ only in
// rounding.
Totals<Weekday> WorkoutTimeCalculations::getWeeklyTotalWorkout() const {
    const DateTime monday = startOfWeek();
    auto totals = zeroes<Weekday>(0, daysInWeek);
    for (const TaskPtr& workout : allWorkouts)
        if (workout->actionTime >= monday)
            totals[workout->actionTime.weekday()] += roundedToEven(*workout);
    return totals;
}

Totals<int> WorkoutTimeCalculations::getMonthlyTotalWorkout() const {
    const DateTime now = engine::clock().now();
    auto totals = zeroes<int>(1, weeksInMonth);
    for (const TaskPtr& workout : allWorkouts) {
        const DateTime when = workout->actionTime;
        if (when.year() != now.year() || when.month() != now.month())
            continue;
        // Rounds the day up to whole weeks: day 7 gives 13 / 7 = 1 and day 8 gives 14 / 7 = 2. Day
        // 29 would give 5, and the minimum puts it into the fourth week.
        const int week = std::min((when.day() + daysInWeek - 1) / daysInWeek, weeksInMonth);
        ManagerScript::logcat("t.actionTime.Day: {} ceil: {}", when.day(), when.day() / daysInWeek);
        ManagerScript::logcat("weekOfMonth {}", week);
        totals[week] += roundedToEven(*workout);
    }
    return totals;
}

Totals<int> WorkoutTimeCalculations::getYearlyTotalWorkout() const {
    const int year = engine::clock().now().year();
    auto totals = zeroes<int>(1, monthsInYear);
    for (const TaskPtr& workout : allWorkouts)
        if (workout->actionTime.year() == year)
            totals[workout->actionTime.month()] += roundedToEven(*workout);
    return totals;
}

// The hours are not wrapped at a day, so 90000 s read "25:00:00". Below one hour the hour part is
// left out.
std::string durationText(std::chrono::seconds duration) {
    const std::chrono::hh_mm_ss parts(duration);
    const std::string rest = fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
    return parts.hours().count() > 0 ? fmt::format("{:02}:{}", parts.hours().count(), rest) : rest;
}

} // namespace training
