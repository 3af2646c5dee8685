/*
 * Runs the gym's timers through simulated seconds and scene loads, to check what outlives a scene
 * and which screen an end leads to. A timer is started in one scene and looked up by its slot in a
 * later one, while a watcher in the play screen reacts to ends and leaves. The current timer and
 * the stored scores are static, so the fixture clears them after each test.
 */
#include "core/navigation/master_manager.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "training/gym/gym_session_timer_check.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/gym/timer_interrupt_general.h"

namespace {

using training::GymSessionTimerInterrupt;
using training::GymTimerSlot;
using training::MenuGame;

/// A play screen with a watcher, and stand-ins for the screens that it leaves for, which count their loads.
class GymTimers : public testing_support::EngineTest {
protected:
    GymTimers() {
        // Leaving for a scene needs one registered under that name. The counts tell a second
        // departure from a first, which the active scene's name alone could not.
        for (const char* name : {"GymModeBroker", "GymScoreScreen", "MainMenu"})
            app.scenes.add(name, [this, name](engine::Scene&) { ++loads[name]; });
    }
    ~GymTimers() override {
        // Statics outlive the fixture: a timer or score left here would reach the next test.
        GymSessionTimerInterrupt::currentTimerInstance.reset();
        training::GymSessionsManager::scores.clear();
    }

    /// The watcher's object comes before or after the timer's, so the two run in either order.
    void loadPlay(bool watcherFirst, MenuGame scored = MenuGame::training) {
        load(
            [watcherFirst, scored](engine::Scene& scene) {
                // Capturing by reference is fine, because the lambda is called only while the
                // loader runs and `scene` is alive.
                const auto watcher = [&] {
                    auto& check = scene.create("Watcher").add<training::GymSessionTimerCheck>();
                    auto& provider = check.object().add<training::GymScoreControler>();
                    provider.game = scored;
                    check.scoreControler = provider;
                };
                if (watcherFirst)
                    watcher();
                scene.create("Timer").add<GymSessionTimerInterrupt>();
                if (!watcherFirst)
                    watcher();
            },
            "Play");
    }
    GymSessionTimerInterrupt& timer() { return *engine::find<GymSessionTimerInterrupt>(); }

    std::map<std::string, int> loads;
};

class EitherOrder : public GymTimers, public testing::WithParamInterface<bool> {};

TEST_P(EitherOrder, TheWatcherLeavesOnceForEachSessionTimersEnd) {
    loadPlay(GetParam());
    // Half a second runs out well within the simulated second, which leaves time for the scene
    // change too.
    timer().startTimer(0.5f, GymTimerSlot::middleGame);
    runSeconds(1);
    EXPECT_EQ(engine::activeScene().name(), "GymModeBroker");
    EXPECT_FALSE(GymSessionTimerInterrupt::getInstance(GymTimerSlot::middleGame));

    // A fresh watcher meets the end that the previous one has already taken, and must not leave
    // for it again.
    loadPlay(GetParam());
    runSeconds(1);
    EXPECT_EQ(engine::activeScene().name(), "Play") << "the same end was taken twice";
    timer().startTimer(0.5f, GymTimerSlot::middleGame);
    runSeconds(1);
    // One load for each timer started; the idle second between them added none.
    EXPECT_EQ(loads["GymModeBroker"], 2);
}

TEST_P(EitherOrder, TheWorkoutsEndStoresTheScreensScoreEvenOnceItsTimerIsGone) {
    // This scene has no watcher, so the end passes unnoticed. Only the slot's done mark is left
    // for the play screen that loads later.
    load([](engine::Scene& scene) { scene.create("Timer").add<GymSessionTimerInterrupt>(); }, "Between");
    timer().startTimer(0.2f, GymTimerSlot::endingGame);
    runSeconds(1);
    ASSERT_FALSE(GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame));
    EXPECT_TRUE(GymSessionTimerInterrupt::isSlotDone(GymTimerSlot::endingGame));

    loadPlay(GetParam(), MenuGame::balance);
    runFrames(2);
    EXPECT_EQ(engine::activeScene().name(), "GymScoreScreen");
    // The provider here was never given a score, so 0 is what gets stored for its game; -1 is the
    // answer for a game without a stored score.
    EXPECT_EQ(training::GymSessionsManager::getSessionScore(MenuGame::balance), 0);
    EXPECT_EQ(training::GymSessionsManager::getSessionScore(MenuGame::training), -1);
}

// `Bool()` yields false and true, so both orders run for each `TEST_P` above.
INSTANTIATE_TEST_SUITE_P(WatcherFirst, EitherOrder, testing::Bool());

TEST_F(GymTimers, ATimerCountsAcrossScenesAndStopsWhilePaused) {
    loadPlay(true);
    timer().startTimer(10, GymTimerSlot::endingGame);
    load([](engine::Scene&) {}, "Elsewhere");
    runSeconds(4);
    auto workout = GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame);
    ASSERT_TRUE(workout);
    // 10 seconds less the 4 spent in another scene leave 6; the tolerance covers the frame steps.
    EXPECT_NEAR(workout->getCurrentTime(), 6, 0.05);
    workout->pauseTimer();
    // Longer than the 6 seconds left, so a timer that kept counting would have run out by now.
    runSeconds(20);
    EXPECT_EQ(workout->getCurrentTime(), 0) << "a paused timer shows no time";
    workout->continueTimer();
    // No frame runs after the resume, so this is the very time kept through the pause.
    EXPECT_NEAR(workout->getCurrentTime(), 6, 0.05);
    EXPECT_EQ(workout->getMyName(), "endingGame");
}

TEST_F(GymTimers, TheInactivityTimerReturnsToTheMenuUnlessItIsRemoved) {
    for (const bool removed : {true, false}) {
        load([](engine::Scene& scene) { scene.create("Idle").add<training::TimerInterruptGeneral>(); }, "GymStart");
        engine::find<training::TimerInterruptGeneral>()->startTimer(5);
        if (removed)
            training::TimerInterruptGeneral::removeCurrent();
        load([](engine::Scene&) {}, "Next");
        // The timer was set to 5 seconds in the scene before, so its end falls within these 6 only
        // if it lives through the load.
        runSeconds(6);
        EXPECT_EQ(engine::activeScene().name(), removed ? "Next" : "MainMenu") << removed;
        EXPECT_EQ(training::TimerInterruptGeneral::isTimerDone(), !removed);
    }
}

} // namespace
