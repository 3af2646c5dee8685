/*
 * Checks the score that the task clock makes of the time on target, and the quarter statistics of
 * an empty trace. `scoreOf` plays a whole run, on target first and off it afterwards, through the
 * static `PlayerBoundry::onTarget`.
 */
#include "engine/ui/area.h"
#include "records/dashboard/trace_analysis.h"
#include "support/engine_test.h"
#include "training/session/player_boundry.h"
#include "training/session/timer.h"

namespace {

using namespace testing;

class TaskClock : public testing_support::EngineTest {
protected:
    TaskClock() {
        engine::Object& object = create("Clock");
        object.add<engine::Area>().setSize({100, 100});
        timer = &object.add<training::Timer>();
        timer->slider = engine::createArea(object, "Bar").add<engine::Image>();
        timer->text = engine::createArea(object, "Seconds").add<engine::Text>();
        runFrames();
    }

    /// Runs the clock with the ball on target for that share of the time first, then off it.
    float scoreOf(float seconds, float shareOnTarget) {
        timer->startTimer(seconds);
        training::PlayerBoundry::onTarget = true;
        runSeconds(seconds * shareOnTarget);
        training::PlayerBoundry::onTarget = false;
        // The extra second takes the clock past its end even for the shortest runs. With 10
        // seconds and a share of 0.5 it runs 5 seconds on target and 6 off it.
        runSeconds(seconds * (1 - shareOnTarget) + 1);
        EXPECT_FALSE(timer->running()) << "the time is up";
        return timer->getScore();
    }

    training::Timer* timer = nullptr;
};

TEST_F(TaskClock, ScoresTheShareOfTimeOnTargetWithinNoughtAndAHundred) {
    // The last two runs have next to no length or none, where a share of the time could become a
    // division by zero.
    const std::vector<std::tuple<float, float, float>> cases{
        {10, 1, 100}, {10, 0.5f, 50}, {10, 0, 0}, {0.01f, 0, 0}, {0, 0, 0}};
    for (const auto& [seconds, share, expected] : cases)
        EXPECT_NEAR(scoreOf(seconds, share), expected, 0.3) << seconds << " s, " << share << " on target";
}

TEST_F(TaskClock, ATraceWithoutPointsIsInNoQuarter) {
    const auto stats = records::CalculateQuartersStat::CalculateQuarters({});
    // `Each(0)` also rejects NaN, which a mean over no points would give.
    EXPECT_THAT((std::array{stats.q1, stats.q2, stats.q3, stats.q4}), Each(0));
}

} // namespace
