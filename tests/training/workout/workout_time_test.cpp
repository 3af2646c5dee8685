/*
 * Plays timed workout scenes against a test clock and checks where the seconds end up: in a row
 * per visit on the device and a total per workout in the cloud. A visit is recorded when another
 * scene replaces the workout's, so the fixture signs in, enters, moves the clock and then leaves.
 * Calendar sums and duration texts are tested directly, on values made by hand.
 */
#include "accounts/cloud/cloud_store_structure_strings.h"
#include "engine/services/cloud.h"
#include "engine/services/files.h"
#include "records/database/sql_helper.h"
#include "scenes/cloud/workout_time.h"
#include "support/engine_test.h"
#include "training/workout/workout_time_calculations.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using engine::DateTime;
using engine::Weekday;
using records::SQLhelper;
using training::WorkoutTimeCalculations;

class WorkoutTime : public testing_support::EngineTest {
protected:
    void signIn() {
        engine::cloud().auth().signInAnonymously();
        runFrames();
    }
    void enter(const std::string& prefix) {
        load([=](engine::Scene& scene) { scenes::recordWorkoutTime(scene, prefix); }, nextName());
        runFrames();
    }
    void leaveAfter(double seconds) {
        // The clock must move while the workout scene is still loaded, since the visit's length is
        // taken when the empty scene replaces it.
        clock.set(clock.now().plusSeconds(seconds));
        load([](engine::Scene&) {}, nextName());
        runFrames();
    }
    void exercise(const std::string& prefix, double seconds) {
        enter(prefix);
        leaveAfter(seconds);
    }
    std::vector<float> secondsInTheCloud() {
        WorkoutTimeCalculations totals;
        totals.CreateTaskListFromCloudStore([] {});
        runFrames();
        std::vector<float> seconds;
        for (const auto& workout : totals.allWorkouts)
            seconds.push_back(workout->finishedScore);
        return seconds;
    }

private:
    std::string nextName() { return std::to_string(++scenesLoaded_); }

    int scenesLoaded_ = 0;
};

TEST_F(WorkoutTime, AVisitIsStoredInWholeSecondsOnTheDeviceAndAddsUpInTheCloud) {
    signIn();
    exercise("golf", 59.9);
    exercise("golf", 30);
    exercise("maze", 7);
    // A clock set back an hour during a visit still adds the fourth row, with score 0, and leaves
    // the maze total at 7.
    exercise("maze", -3600);

    const auto rows = SQLhelper::queryDatabase({"SELECT * FROM tasks"});
    ASSERT_THAT(rows, SizeIs(4));
    for (const auto& [column, value] : {std::pair("userid", -1), {"task", 10}, {"level", 10}, {"score", 59}})
        EXPECT_EQ(rows[0].integer(column), value) << column;
    EXPECT_EQ(rows[0].text("taskName"), "golf_workoutTime");
    EXPECT_EQ(rows[3].integer("score"), 0);

    const std::string days = accounts::CloudStoreStructureStrings::activityLog();
    // Neither document may count: one is not named by a date, the other holds text in place of
    // seconds. Golf stays at 59 + 30 = 89.
    engine::cloud().store().write(days + "/no date", engine::CloudStore::Write::Set, {{"golf", 500.0}});
    engine::cloud().store().write(days + "/2026-01-01", engine::CloudStore::Write::Set, {{"golf", "no number"}});
    EXPECT_THAT(secondsInTheCloud(), ElementsAre(89, 7));
}

TEST_F(WorkoutTime, GoesToWhoeverIsSignedInWhenTheSceneEnds) {
    signIn();
    enter("maze");
    engine::cloud().auth().signOut();
    signIn();
    leaveAfter(12);
    EXPECT_THAT(secondsInTheCloud(), ElementsAre(12));
}

TEST_F(WorkoutTime, ADamagedDatabaseStopsNeitherTheSceneChangeNorTheCloudRecord) {
    signIn();
    ASSERT_FALSE(engine::writeFileAtomically(userFolder.path() / SQLhelper::DBNAME, std::string(4096, 'x')));
    exercise("golf", 20);
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("Could not save 20 workout seconds")));
    EXPECT_THAT(secondsInTheCloud(), ElementsAre(20));
}

TEST_F(WorkoutTime, TotalsFollowTheCalendar) {
    clock.set({2026, 3, 29, 18}); // A Sunday.
    WorkoutTimeCalculations totals;
    const std::pair<DateTime, float> workouts[]{
        {{2026, 3, 29}, 1.5f}, {{2026, 3, 23}, 12.5f},  {{2026, 3, 22, 23, 59}, 100}, {{2026, 3, 7}, 1000},
        {{2026, 3, 8}, 2000},  {{2026, 1, 31}, 10'000}, {{2025, 3, 10}, 100'000}};
    for (const auto& [when, seconds] : workouts) {
        auto& workout = *totals.allWorkouts.emplace_back(std::make_shared<training::TaskVimo>());
        workout.actionTime = when;
        workout.finishedScore = seconds;
    }

    EXPECT_EQ(totals.getTotalWorkoutsTimeSpan(), 113'113s);
    // Each workout is cut to whole seconds before adding: 12 + 1 = 13, though 12.5 + 1.5 is 14.
    // The week begins on Monday the 23rd, which leaves out the 22nd at 23:59.
    EXPECT_EQ(totals.getThisWeekWorkoutsTimeSpan(), 13s);
    // Unlike the spans, the breakdowns round, with halves going to the even second: 12.5 gives 12,
    // but 1.5 gives 2.
    EXPECT_THAT(totals.getWeeklyTotalWorkout(),
                AllOf(SizeIs(7), IsSupersetOf({Pair(Weekday::Monday, 12s), Pair(Weekday::Sunday, 2s)})));
    // Day 7 closes week 1 and day 8 opens week 2, while day 29 still belongs to week 4: 100 + 12.5
    // + 1.5 = 114.
    EXPECT_THAT(totals.getMonthlyTotalWorkout(),
                ElementsAre(Pair(1, 1000s), Pair(2, 2000s), Pair(3, 0s), Pair(4, 114s)));
    // March 2025 stays out of this year's March: 3000 + 114 = 3114.
    EXPECT_THAT(totals.getYearlyTotalWorkout(),
                AllOf(SizeIs(12), IsSupersetOf({Pair(1, 10'000s), Pair(2, 0s), Pair(3, 3114s)})));
}

TEST(DurationText, ShowsHoursOnlyWhenThereAreAnyAndKeepsWholeDays) {
    EXPECT_EQ(training::durationText(4min + 7s), "04:07");
    EXPECT_EQ(training::durationText(1h + 5min), "01:05:00");
    EXPECT_EQ(training::durationText(24h + 9s), "24:00:09");
}

} // namespace
