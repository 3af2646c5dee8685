/*
 * Measures the time from a component's start to its destruction and stores it twice. The start
 * notes the clock and creates the cloud access; the end works out whole seconds, writes them to
 * the local database and then passes them to the cloud store.
 */
#include "training/workout/workout_time_counter.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "engine/services/clock.h"
#include "records/database/sql_helper.h"

#include <algorithm>

namespace training {
namespace {

using accounts::User;
using core::ManagerScript;

/// The task and the level by which the database tells workout time from results.
constexpr int workoutTask = 10, workoutLevel = 10;

} // namespace

void WorkoutTimeCounter::onStart() {
    start_ = engine::clock().now();
    cloud_.emplace();
}

// An empty `cloud_` means that `onStart` never ran, so there is no start time to measure from.
void WorkoutTimeCounter::onDestroy() {
    if (!cloud_)
        return;
    // The clock may have been put back meanwhile.
    const int seconds = std::max(0, static_cast<int>(engine::clock().now().secondsSince(start_)));
    saveLocally(seconds);
    cloud_->myCloudStore.AddWorkoutTask(taskPrefix, static_cast<float>(seconds));
}

// With nobody signed in locally, the time goes to the guest user. A database error is logged and
// goes no further, so the cloud entry that follows is still made.
void WorkoutTimeCounter::saveLocally(int seconds) const {
    const User user = accounts::LoginHelper::currentUser.value_or(User("GUEST", User::guestId, engine::clock().now()));
    try {
        // The name gets a suffix here only: a prefix of "golf" is stored locally as
        // "golf_workoutTime", while the cloud gets "golf".
        if (records::SQLhelper::saveTaskScore(user, workoutTask, seconds, workoutLevel, 0, false, {xyTimeStamp{}},
                                              taskPrefix + "_workoutTime", 0))
            ManagerScript::logcat("saved workout seconds: {}", seconds);
        else
            ManagerScript::logcatError("Could not save {} workout seconds: there is no database", seconds);
    } catch (const records::DatabaseError& failure) {
        ManagerScript::logcatError("Could not save {} workout seconds: {}", seconds, failure.what());
    }
}

} // namespace training
