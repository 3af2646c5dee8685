#pragma once

#include "engine/base/signal.h"
#include "training/tasks/task_vimo.h"

#include <chrono>
#include <map>

namespace training {

/// Adds up the workout time of whoever is signed in. Weeks begin on Monday.
class WorkoutTimeCalculations {
public:
    using Duration = std::chrono::seconds;
    /// Has every key, also those with nothing to count.
    template <class Key>
    using Totals = std::map<Key, Duration>;

    /// In each, `finishedScore` is the seconds and `actionTime` says when.
    TaskList allWorkouts;

    /// With cloud accounts off it reads this device's records; with them on it starts empty.
    WorkoutTimeCalculations();
    WorkoutTimeCalculations(const WorkoutTimeCalculations&) = delete;

    /// Fills `allWorkouts` from the cloud's activity log. One of the actions runs in a later frame, unless this object
    /// is gone by then.
    void CreateTaskListFromCloudStore(const engine::Action& afterAction, const engine::Action& onFailure = {});

    Duration getTotalWorkoutsTimeSpan() const;
    Duration getThisWeekWorkoutsTimeSpan() const;
    /// This week by day.
    Totals<engine::Weekday> getWeeklyTotalWorkout() const;
    /// This month by week, 1 to 4; the fourth runs from the 22nd to the end.
    Totals<int> getMonthlyTotalWorkout() const;
    /// This year by month, 1 to 12.
    Totals<int> getYearlyTotalWorkout() const;

private:
    engine::Subscription reading_;
};

/// "04:07", or from an hour on "01:05:00". Days count as hours.
std::string durationText(std::chrono::seconds duration);

} // namespace training
