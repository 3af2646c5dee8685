/*
 * Runs whole training sessions, from the menu through the drawn circle to the results, and checks
 * the scores, the saved choices and the dashboard. A simulated player asks one of the fixture's
 * aiming functions where to lean, either towards the circle or away from it. playToTheEnd()
 * watches each frame for the circle's mode and the skip button, and reads the scores once the
 * results are up. The task queue and the chosen keys are static, so they can be read after the run
 * and must be right again for the next one.
 */
#include "core/navigation/master_manager.h"
#include "drive/scripted_player.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "engine/ui/dropdown.h"
#include "records/charts/percent_text.h"
#include "records/dashboard/test_training_dashboard_manager.h"
#include "records/dashboard/trace_analysis.h"
#include "support/journey_test.h"
#include "training/session/circle_animation.h"
#include "training/session/man_anim_script.h"
#include "training/session/player_controller.h"
#include "training/session/training_flow.h"
#include "training/session/training_manager.h"
#include "training/tasks/tasks_library.h"

#include <map>

namespace {

using namespace testing;
using training::TaskVimo;
using Mode = TaskVimo::circleMode;

/// One catalogue task for each movement mode, the smallest circle where there is a choice. The last moves to its top
/// or its bottom.
const std::vector<std::pair<const char*, const char*>> tasksForEveryMode{
    {"Both feet", "Tandem stand"},
    {"Both feet", "Squat and shift"},
    {"Both feet", "Heel to toe"},
    {"Right foot", "High knee on the right leg"},
    {"Both feet", "Two-board squats"},
    {"Both feet", "Overhead circles"},
    {"Both feet", "Figure of eight"},
    {"Left foot", "Side raise on the left leg"},
    {"Right foot", "Side raise on the right leg"},
    {"Both feet", "Toe or heel hold"},
    {"Both feet", "Toe or heel hold"},
    {"Both feet", "Toe or heel hold"},
};

class TrainingJourney : public testing_support::JourneyTest {
protected:
    /// Taps the picture of a task in the editor's strip, swiping along until it shows.
    void pick(const char* footing, const char* title) {
        // The chosen footing is not a control that can be tapped, so finding none under that label
        // means it is already chosen.
        if (isShown(footing, 0)) // The chosen footing takes no tap.
            play(std::string("tap ") + footing);
        // Up to twenty swipes go one way and then twenty the other, because a task may lie on
        // either side of where the last pick left the strip. The width of 150 tells a task's
        // picture from a narrower control with the same label.
        for (int swipe = 0; swipe < 40 && !isShown(title, 150); ++swipe)
            play(swipe < 20 ? "drag 1000 310 800 310\nwait 1" : "drag 300 310 500 310\nwait 1");
        play(std::string("tap ") + title);
    }
    /// As a control at least that wide.
    bool isShown(const std::string& label, float width) const {
        return std::ranges::any_of(app.controls(), [&](const drive::ShownControl& control) {
            // The comparison is strict, so a width of 0 accepts whatever control has some extent.
            return control.label == label && control.place.width() > width;
        });
    }

    /// Where the target circle is, as the tilt ratio that puts the ball on it.
    static engine::Vec2 circleAsTilt() {
        engine::Object* circle = engine::findByTag(training::tags::circle);
        // Dividing by the ball's radius of travel turns the circle's position into a ratio.
        // Without a circle the result is zero, which means standing level.
        return circle ? engine::Vec2(circle->localPosition()) / training::PlayerController::radius : engine::Vec2();
    }
    /// Aims where the circle is going, as someone does who watches it, since the board's smoothing lags.
    engine::Vec2 towardsCircle() {
        constexpr float leadFrames = 36;
        const engine::Vec2 now = circleAsTilt();
        // Adds 36 times the circle's last step to its position: a step of 0.01 puts the aim 0.36
        // ahead. exchange() stores the new position as it hands back the old one, so each call
        // must stand for one frame; a second call in the same frame would see no movement.
        const engine::Vec2 aim = now + (now - std::exchange(lastCircle_, now)) * leadFrames;
        return aim;
    }
    // Normalising gives a full lean whatever the distance. The small offset keeps a circle at the
    // very centre from giving a zero vector, which has no direction and would yield NaN.
    static engine::Vec2 awayFromCircle() { return -glm::normalize(circleAsTilt() + engine::Vec2(0.01f, 0.02f)); }

    static const training::TaskList& queue() { return training::TasksLibrary::tasksQueue.value(); }

    bool skipShown = false; ///< At some time while playing.

private:
    // Kept between calls of towardsCircle(), and starting at zero.
    engine::Vec2 lastCircle_;

protected:
    /// The score of each mode, as it was drawn for each task.
    std::map<Mode, std::vector<float>> playToTheEnd() {
        std::map<Mode, std::vector<float>> scores;
        // Keyed by task number, so the many frames of one task leave a single entry. A task that
        // never shows an active circle, such as a title, gets none.
        std::map<int, Mode> modes;
        // The listener writes to locals of this method by reference, so it must not outlive the
        // call.
        auto watch = app.beforeFrame.listen([&] {
            if (engine::Object* flow = engine::findByTag(training::tags::flow))
                skipShown |= flow->require<training::TrainingManager>().SkipBtn->active();
            engine::Object* circle = engine::findByTag(training::tags::circle);
            if (const auto* animation = circle ? circle->get<training::circleAnimation>() : nullptr;
                animation && animation->circleActive)
                modes[training::TrainingFlow::currentTaskNum] = animation->currentCircleMode;
        });
        play("until text Total score:\nwait 3");
        const training::TaskList& queue = training::TasksLibrary::tasksQueue.value();
        // Scores are looked up only now, after the results have appeared, and put together by
        // mode. A mode drawn for several tasks keeps a score for each.
        for (const auto& [number, mode] : modes)
            scores[mode].push_back(queue.at(static_cast<std::size_t>(number))->finishedScore);
        return scores;
    }
};

TEST_F(TrainingJourney, OneWhoFollowsTheCircleScoresHighOnEveryModeAndOneWhoLeansAwayScoresLow) {
    startWithBoard();
    play("tap Training\nwait 1\ntap BuildYourOwn\ntap TaskEditor");
    for (const auto& [footing, title] : tasksForEveryMode)
        pick(footing, title);
    {
        // The block ends the follower before the leaner is made, so that two players never steer
        // at once.
        const drive::ScriptedPlayer follower(app, [this] { return towardsCircle(); });
        play("tap Start training");
        const auto scores = playToTheEnd();
        // Each mode has to be drawn at least once, or the map holds fewer entries than there are
        // mode names.
        EXPECT_EQ(scores.size(), training::circleModeNames.size()) << "every mode was drawn";
        EXPECT_TRUE(skipShown) << "an own list may be skipped through";
        for (const auto& [mode, each] : scores)
            for (float score : each)
                EXPECT_GE(score, 95) << nameOf(mode, training::circleModeNames);
    }
    const drive::ScriptedPlayer leaner(app, awayFromCircle);
    // The old results still show the text playToTheEnd() waits for. Without the pause it would
    // return at once with the scores of the first run.
    play("tap Replay\nwait 3");
    const auto scores = playToTheEnd();
    std::size_t scored = 0;
    for (const auto& [mode, each] : scores)
        for (float score : each) {
            ++scored;
            EXPECT_LT(score, 10) << nameOf(mode, training::circleModeNames);
        }
    // Makes sure that the loops above really saw a score for each task picked, since a score limit
    // alone also holds for an empty map.
    EXPECT_EQ(scored, tasksForEveryMode.size());
}

TEST_F(TrainingJourney, AProtocolPlaysToItsEndWithoutSkipAndAReplayStartsEveryTraceAfresh) {
    startWithBoard();
    // Lives until the end of the test and so follows the circle in the first run and in the replay
    // alike.
    const drive::ScriptedPlayer follower(app, [this] { return towardsCircle(); });
    play("tap Training\nwait 1\ntap Protocols\nwait 1\ntap StartProtocol");
    EXPECT_EQ(scene(), "TrainingGame");
    for (int run = 0; run < 2; ++run) {
        playToTheEnd();
        // The flag is never cleared, so the second pass vouches for both runs.
        EXPECT_FALSE(skipShown) << "a skipped protocol would be saved with a better score";
        EXPECT_TRUE(app.shows("Save"));
        for (const training::TaskPtr& task : queue()) {
            EXPECT_TRUE(task->taskFinishd) << task->taskName;
            EXPECT_GE(task->finishedScore, 95) << task->taskName;
            // One sample is taken for each time step. With a step of 0.02, a 10 second task would
            // hold 500 samples, and 1000 if the replay had added to the old trace. One sample
            // either way is allowed.
            EXPECT_NEAR(static_cast<double>(task->xyTimes.size()), task->time / engine::Time::step, 1)
                << task->taskName << " holds the samples of one run only";
        }
        if (run == 0)
            play("tap Replay\nwait 3"); // Until the results have gone.
    }
    // The protocol leaves its key here, and the test started next must clear it.
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskType, "Basic");

    play("tap Back\nuntil scene MainMenu\nwait 1\ntap Tests\nwait 1\ntap Static\ntap BothFeet\ntap ChooseLevel\n"
         "wait 1\ntap Easy\ntap StartTest\nuntil scene TrainingGame");
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskType, std::nullopt) << "no key is left over";
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskLevel, std::nullopt);
}

TEST_F(TrainingJourney, ABodyPartTrainingOpensWithItsTitleAndItsDashboardAveragesEachFootingOfTheRest) {
    startWithBoard();
    // Steady on both feet, lost on one.
    const drive::ScriptedPlayer player(app, [this] {
        // There may be no current task between two scenes or tasks; the player then simply follows
        // the circle.
        const training::TaskPtr task = training::TrainingFlow::currentTask();
        return task && task->footing != TaskVimo::footingOptions::bothFeet ? awayFromCircle() : towardsCircle();
    });
    play("tap Training\nwait 1\ntap Knee_Left\ntap StartTraining\nwait 1\ntap Easy\nuntil scene TrainingGame");
    playToTheEnd();

    // Stops here if the queue is too short, since the next line reads its first entry.
    ASSERT_GE(queue().size(), 4U);
    EXPECT_TRUE(queue().front()->onlyTitle);
    EXPECT_FALSE(app.shows("Save")) << "a body-part training is not stored";
    const auto& dashboard =
        *engine::findByTag(training::tags::flow)->require<training::TrainingManager>().testTrainingDashboardManager;
    // Works out each footing's mean from the queue, independently of the dashboard, and compares
    // the texts as shown.
    for (const auto& [footing, tile] : {std::pair{TaskVimo::footingOptions::bothFeet, dashboard.bothLeg},
                                        {TaskVimo::footingOptions::rightFoot, dashboard.rightLeg},
                                        {TaskVimo::footingOptions::leftFoot, dashboard.leftLeg}}) {
        float sum = 0;
        int count = 0;
        for (const training::TaskPtr& task : queue())
            if (!task->onlyTitle && task->footing == footing) {
                sum += task->finishedScore;
                ++count;
            }
        // A footing without tasks has a mean of 0 and avoids a division by zero.
        const float mean = count > 0 ? sum / static_cast<float>(count) : 0;
        EXPECT_EQ(tile->value->text, records::wholePercentText(mean)) << nameOf(footing, training::footingNames);
        if (footing == TaskVimo::footingOptions::bothFeet) {
            // The title carries no score of its own. Counted as 0 beside three tasks of 100, it
            // would pull the mean down to 300 / 4 = 75.
            EXPECT_GE(mean, 95) << "the opening's empty score is left out";
        }
    }
}

TEST_F(TrainingJourney, ASlowWobblyPlayerScoresOnTheEasiestLevel) {
    startWithBoard();
    // The same aim as the quick follower, but carried out by the slow player, so the limit is 60
    // here and not 95.
    const drive::ScriptedPlayer player(
        app, [this] { return towardsCircle(); }, drive::slowPlayer);
    play("tap Training\nwait 1\ntap StartTraining\nwait 1\ntap Easy\nuntil scene TrainingGame");
    playToTheEnd();
    for (const training::TaskPtr& task : queue())
        if (!task->onlyTitle) {
            EXPECT_GE(task->finishedScore, 60) << task->taskName;
        }
}

TEST_F(TrainingJourney, TheGentleListPlaysItsSuggestionAsATestThatCanBeSaved) {
    startWithKeys();
    play("tap Training\nwait 1\ntap BuildYourOwn\ntap ListEditor\ntap Start training\nuntil scene TrainingGame");
    // The list is reached through Training but runs as a test, which is why Save is offered at the
    // end.
    EXPECT_EQ(core::MasterManager::gameType, core::MasterManager::GameType::test);
    std::vector<std::string> names;
    for (const training::TaskPtr& task : queue())
        names.push_back(task->taskName);
    // The suggestion is taken over unchanged, in the order of its four places.
    EXPECT_THAT(names, ElementsAre("SeatedHold", "SeatedRock", "SeatedSideTilt", "SupportedStand"));
    playToTheEnd();
    EXPECT_TRUE(app.shows("Save"));
}

TEST_F(TrainingJourney, TheGentleListShowsThePostureOfTheTaskChosenInEachPlace) {
    startWithKeys();
    play("tap Training\nwait 1\ntap BuildYourOwn\ntap ListEditor\nwait 0.5");
    const auto shown = [] {
        std::vector<std::string> names;
        for (const training::ManAnimScript* figure : engine::findAll<training::ManAnimScript>())
            names.push_back(figure->task ? figure->task->taskName : "");
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("SeatedHold", "SeatedRock", "SeatedSideTilt", "SupportedStand"));
    const engine::Dropdown& second = *engine::findByName("Slot2")->get<engine::Dropdown>();
    // Copied before the taps below, which change the choice in the dropdown.
    const std::string other = second.options.front();
    // If the first option were already the chosen one, tapping it would change nothing and the
    // check below would prove nothing.
    ASSERT_NE(other, second.options[static_cast<std::size_t>(second.index())]);
    play("tap Slot2\ntap " + other + "\nwait 0.5");
    // Slot2 is index 1. The first place is checked as well, because a change must not spill over
    // to its neighbour.
    EXPECT_NE(shown()[1], "SeatedRock");
    EXPECT_EQ(shown()[0], "SeatedHold");
}

TEST_F(TrainingJourney, InTheGymViewARunWithoutAWorkoutShowsItsOwnResults) {
    startWithKeys();
    // Set directly, and CustomTraining is opened by name, so the gym view is active without a
    // workout having been chosen.
    core::MasterManager::mainMenuMode = core::MasterManager::MainMenuMode::GymMode;
    play("open CustomTraining\ntap Seated balance\ntap Start training\nuntil text Total score:");
    // The run ends in its own scene, with the results and Replay, instead of moving on to another
    // one.
    EXPECT_EQ(scene(), "TrainingGame");
    EXPECT_TRUE(app.shows("Replay"));
}

TEST_F(TrainingJourney, AQuickPresetDrawsItsTemplateForTheWholeBody) {
    startWithKeys();
    play("tap Training\nwait 1\ntap BuildYourOwn\ntap 10 min\ntap Medium\ntap Start training\nwait 1");
    EXPECT_EQ(scene(), "TrainingGame");
    // The preset of 10 minutes at Medium fills the queue with 14 tasks.
    EXPECT_EQ(queue().size(), 14U);
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskLevel, "Medium");
    // A preset sets the level but no type, so the type has to stay empty.
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskType, std::nullopt);
}

} // namespace
