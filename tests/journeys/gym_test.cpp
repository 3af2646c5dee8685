/*
 * Plays gym workouts from the start card to the score screen and checks the scenes, session
 * scores, total and timers. Most tests swap in short presets, which has to happen once the start
 * card is open and before start is tapped. Sessions and scores live in static members of
 * GymSessionsManager, so they can still be read when the workout is over. Golf is absent, replaced
 * by a small scene, or really played, depending on what a test is about.
 */
#include "accounts/local/login_helper.h"
#include "core/navigation/master_manager.h"
#include "drive/scripted_player.h"
#include "engine/math/scalar.h"
#include "engine/scene/scenes.h"
#include "engine/services/json.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "engine/ui/image.h"
#include "journeys/golf_caddie.h"
#include "scenes/gym/gym_scenes.h"
#include "support/journey_test.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/gym/gym_sessions_presets.h"
#include "training/gym/timer_interrupt_general.h"

#include <fmt/format.h>

#include <optional>

namespace {

using core::MasterManager;
using engine::settings;
using testing::Contains;
using testing::HasSubstr;
using training::GymSessionsManager;
using training::GymSessionTimerInterrupt;
using training::GymTimerSlot;
using training::MenuGame;

// Also used as a wait long enough for an ending timer left over from a six-minute workout to go
// off.
constexpr double workoutSeconds = 360;

/// The same sessions for every length and level, in the packaged presets' form.
std::string presetsOf(std::string_view sessions) {
    // Doubled braces are fmt's way to write one brace. The text starts empty, so the first level
    // gets no comma before it: {"Easy": {"6": S, "8": S, "10": S}, "Medium": ...}, with the same
    // sessions S throughout.
    std::string levels;
    for (const char* level : {"Easy", "Medium", "Hard"})
        levels += fmt::format(R"({}"{}": {{"6": {}, "8": {}, "10": {}}})", levels.empty() ? "" : ", ", level, sessions,
                              sessions, sessions);
    return "{" + levels + "}";
}

/// What golf needs aside, a short workout: two drawn tasks, then a static test, then the wait for the end.
const std::string trainingAndBalance = presetsOf(
    R"([{"game": "training", "template": ["Easy", "Easy"]}, {"game": "balance", "tasks": ["StaticTestBothEasy"]}])");

/// The mean of a session's played tasks, as the training screen scores it.
float sessionMean(std::size_t index) {
    // The index counts sessions in workout order from 0. Halves go to the even neighbour, so a
    // mean of 72.5 scores 72 and one of 73.5 scores 74.
    const training::TaskList& tasks = GymSessionsManager::gymSessionList->at(index).gymTasksQueue;
    float sum = 0;
    for (const training::TaskPtr& task : tasks)
        sum += task->finishedScore;
    return static_cast<float>(engine::roundHalfEven(sum / static_cast<float>(tasks.size())));
}

// The ending slot must have neither a timer nor a done mark; for the middle slot just the timer is
// asked about.
bool timersCleared() {
    return !GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame) &&
           !GymSessionTimerInterrupt::isSlotDone(GymTimerSlot::endingGame) &&
           !GymSessionTimerInterrupt::getInstance(GymTimerSlot::middleGame);
}

class Gym : public testing_support::JourneyTest {
protected:
    Gym() { startWithKeys(); }

    /// From the training tab's card, with these presets in place of the packaged ones.
    void openStart(const std::string& presets = trainingAndBalance) {
        // The card comes first, because usePresets looks for the presets object in the open scene.
        play("tap Gym workout");
        usePresets(presets);
    }
    void usePresets(const std::string& presets = trainingAndBalance) {
        // Replaces what the presets object has read, so it has to be repeated on each newly opened
        // start card.
        engine::find<training::GymSessionsPresets>()->read(engine::Json::parse(presets, "test presets"),
                                                           training::TaskCatalogue::load());
    }
    /// Taps start and returns the time then.
    double start() {
        // Read before the tap, so that any time the tap takes counts as part of the workout.
        const double now = engine::time().now();
        play("tap Start workout");
        return now;
    }
    // The scene after logging in depends on where the login was opened: the broker during a
    // workout, the main menu otherwise.
    void registerAndLogIn(const std::string& then = "GymModeBroker") {
        play("tap NewUser\ntap YourName\ntype Grace\ntap YearOfBirth\ntype 1950\ntap Register\nwait 1\ntap Login\n"
             "until scene " +
             then);
    }
};

TEST_F(Gym, AWholeWorkoutFromTheMenuEndsOnATotalOfItsSessions) {
    openStart();
    const double started = start();
    EXPECT_EQ(MasterManager::mainMenuMode, MasterManager::MainMenuMode::GymMode);
    // One trip to the game and back to the broker is one session; the second trip, below, is the
    // balance test.
    play("until scene TrainingGame\nuntil scene GymModeBroker");
    // Between the steps the broker pictures the one that comes next.
    EXPECT_EQ(engine::findByName("NextStepPicture")->require<engine::Image>().picture, "gym/step_balance");
    play("until scene TrainingGame\nuntil scene GymModeBroker");
    EXPECT_TRUE(app.shows("Well done!"));
    play("until scene GymScoreScreen");
    // The sessions finish early, but the score screen waits until the full six minutes are up.
    EXPECT_NEAR(engine::time().now() - started, workoutSeconds, 0.1);

    const float trainingScore = sessionMean(0), balanceScore = sessionMean(1);
    EXPECT_EQ(GymSessionsManager::getSessionScore(MenuGame::training), trainingScore);
    EXPECT_EQ(GymSessionsManager::getSessionScore(MenuGame::balance), balanceScore);
    // Golf has no score, and counts -1 of its 4 courses with the same weight as the others.
    const double total = std::max(0.0, engine::roundHalfEven((trainingScore + balanceScore - 25) / 3));
    EXPECT_THAT(texts(), Contains(fmt::format("{}%", total)));
    EXPECT_THAT(texts(), Contains(fmt::format("{}%", trainingScore)));
    EXPECT_THAT(texts(), Contains("6-Minute Workout"));
    // The first task of the first session must have kept its trace, which the score screen shows.
    EXPECT_FALSE(GymSessionsManager::gymSessionList->front().gymTasksQueue.front()->xyTimesString.empty());
    EXPECT_TRUE(timersCleared());
    EXPECT_FALSE(MasterManager::isAutomaticTraining);
}

TEST_F(Gym, WithALoginRequiredTheWorkoutWaitsForIt) {
    // Set before the workout starts, so that start leads to the login instead of the first
    // session.
    play("set PREF_REQUIREUSERLOGIN int 1");
    openStart();
    const double started = start();
    play("until scene Login");
    const double atLogin = engine::time().now();
    play("wait 30");
    // The timer exists by now but must not be running, even after 30 seconds at the login.
    EXPECT_FALSE(GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame)->isTimerOn());
    registerAndLogIn();
    // The time spent at the login is added to the expected length, since the workout's own clock
    // stood still meanwhile.
    const double loggingIn = engine::time().now() - atLogin;
    ASSERT_TRUE(accounts::LoginHelper::currentUser);
    // Typed as Grace, kept in capitals.
    EXPECT_EQ(accounts::LoginHelper::currentUser->username, "GRACE");
    play("until scene TrainingGame\nuntil scene GymScoreScreen");
    EXPECT_NEAR(engine::time().now() - started, workoutSeconds + loggingIn, 1);
    // A session without a score reads -1, so 0 or more shows that the test was played.
    EXPECT_GE(GymSessionsManager::getSessionScore(MenuGame::balance), 0);
}

TEST_F(Gym, GivingUpTheLoginEndsTheWorkout) {
    play("set PREF_REQUIREUSERLOGIN int 1");
    openStart();
    start();
    play("until scene Login\ntap Back\nuntil scene MainMenu");
    EXPECT_TRUE(timersCleared());
    // Logging in afterwards leads to the main menu and not to the broker, so nothing of the
    // workout is still waiting for a login.
    play("tap User\nuntil scene Login");
    registerAndLogIn("MainMenu");
}

TEST_F(Gym, TheGymMenuGreetsEachPersonAfresh) {
    // Put in place directly, as the test is about forgetting a person and not about logging one
    // in.
    accounts::LoginHelper::currentUser.emplace("GRACE", 1, engine::DateTime(2026, 3, 2, 9));
    play("tap Settings\ntap Home\ntap Gym mode\ntap Back\nuntil scene gymMenu");
    EXPECT_FALSE(accounts::LoginHelper::currentUser);
    // 150 seconds is longer than the menu's two minutes, so a timer still running would have
    // changed the scene.
    play("tap Start workout\nuntil scene GymStart\nwait 150");
    EXPECT_EQ(scene(), "GymStart") << "the menu's inactivity timer went on";
    // Left alone, the menu starts afresh after two minutes.
    play("tap Back\nuntil scene gymMenu\nwait 119");
    // The person is set one second before the two minutes are up, so the restart within the next
    // two seconds is what must remove her.
    accounts::LoginHelper::currentUser.emplace("ADA", 2, engine::DateTime(2026, 3, 2, 9));
    play("wait 2");
    EXPECT_FALSE(accounts::LoginHelper::currentUser);
    EXPECT_EQ(scene(), "gymMenu");
    // Its switch leaves gym mode, which the next return to a menu follows.
    play("tap GymModeSetting\ntap Settings\nuntil scene SettingsNew\ntap Back\nuntil scene MainMenuHome");
}

TEST_F(Gym, AnAbandonedWorkoutLeavesNothingForTheNextTraining) {
    openStart();
    start();
    play("until scene TrainingGame\nwait 20\ntap Back\nuntil scene MainMenu");
    EXPECT_TRUE(timersCleared());
    EXPECT_EQ(MasterManager::mainMenuMode, MasterManager::MainMenuMode::vimoWorld);
    EXPECT_FALSE(MasterManager::isAutomaticTraining);

    play("tap Start training\nwait 1\ntap Easy\nuntil scene TrainingGame\nuntil text Total score");
    // A whole workout's length passes on the training's result, so an old ending timer would have
    // time to break in.
    play("wait " + std::to_string(workoutSeconds));
    EXPECT_EQ(scene(), "TrainingGame");
    EXPECT_TRUE(app.shows("Total score"));
    // At least one of the two must be without a score: a single training must not look like a
    // finished workout.
    EXPECT_FALSE(GymSessionsManager::getSessionScore(MenuGame::training) >= 0 &&
                 GymSessionsManager::getSessionScore(MenuGame::balance) >= 0);
}

TEST_F(Gym, ANewWorkoutStartsAfreshAndNoOldTimerCutsIn) {
    openStart();
    start();
    // Two minutes on the start card outlast the score screen's inactivity time.
    play("until scene GymScoreScreen\ntap New workout\nwait 120");
    EXPECT_EQ(scene(), "GymStart") << "the score screen's inactivity timer went on";
    // This start card was opened anew, so the short presets are put in again.
    usePresets();
    start();
    // Checked straight after the start, before a new session could have stored anything.
    EXPECT_TRUE(GymSessionsManager::scores.empty());
    play("wait 2\ntap Back\nuntil scene MainMenu");
    EXPECT_TRUE(timersCleared());
}

TEST_F(Gym, GolfIsLaunchedAndScoredByTheCourseReached) {
    // Puts a bare page in golf's place, with the score controller and the gym's watcher on it. No
    // course is played, so the test decides the course reached by writing the level setting.
    engine::scenes().add("Golf", [](engine::Scene& scene) {
        const kit::Page page = kit::page(scene, kit::literal("Golf"), core::MasterManager::quitToMainMenu);
        auto& golf = page.screen.add<training::GymScoreControlerGolf>();
        scenes::carryGymWatcher(page.screen, {1016, 24, 232, 64}, &golf);
    });
    // A timed round of golf, a test, and golf to the end.
    openStart(presetsOf(R"([{"game": "golf", "seconds": 30}, {"game": "balance", "tasks": ["StaticTestBothEasy"]},
                           {"game": "golf"}])"));
    start();
    play("until scene Golf");
    // Starting golf must write these settings itself. With the fallback of -1, a setting that was
    // not written differs from one set to 0.
    EXPECT_EQ(settings().getInt("level", -1), 0);
    EXPECT_EQ(settings().getInt("difficulty", -1), 0);
    EXPECT_EQ(settings().getFloat("sensitivity"), 2.5f);
    for (const char* key : {"timer", "totaltime", "leveltime", "score"})
        EXPECT_EQ(settings().getFloat(key, -1), 0) << key;

    // The two waits close in on golf's 30 seconds: still there after 29, gone after 30.1.
    play("wait 29\nscene");
    EXPECT_EQ(scene(), "Golf");
    play("wait 1.1\nuntil scene TrainingGame");
    // The trace shown at the end is that of the first session's first task, and golf has none.
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("task is null1!!!")));
    // While the test runs as session 1, the index already names the one after it, the second golf.
    EXPECT_EQ(GymSessionsManager::upcomingSessionIndex, 2);
    play("until scene Golf");
    // Stands for having reached course 2, which the controller must report as the score.
    settings().setInt("level", 2);
    play("until scene GymScoreScreen");
    EXPECT_EQ(GymSessionsManager::getSessionScore(MenuGame::minigolf), 2);
    // Golf's 2 of 4 courses count 50 with the test's weight; training has none.
    const double total = engine::roundHalfEven((-1 + GymSessionsManager::getSessionScore(MenuGame::balance) + 50) / 3);
    EXPECT_THAT(texts(), Contains(fmt::format("{}%", total)));
}

TEST_F(Gym, ASessionThatEndsBeforeItsTimeTakesItsTimerAlong) {
    // The training has time to spare, and ends while the test would still be running at its timer's end.
    openStart(presetsOf(R"([{"game": "training", "template": ["Easy", "Easy"], "seconds": 150},
                           {"game": "balance", "tasks": ["StaticTestBothEasy", "DynamicTestBothEasy", "StaticTestRightEasy"]}])"));
    // Ten minutes leave room for all three tests, so the workout's own end does not cut them off.
    // The presets are the same for each length.
    play("tap Minutes10");
    start();
    play("until scene TrainingGame\nuntil scene GymModeBroker\nuntil scene TrainingGame\nuntil scene GymModeBroker");
    // Past 200 seconds the training's 150 would have run out, so its timer had the chance to cut
    // in on the test.
    EXPECT_GT(engine::time().now(), 200);
    EXPECT_GE(GymSessionsManager::getSessionScore(MenuGame::balance), 0) << "the test was cut short";
}

/// Golf, which comes last, has a minute or more of each packaged workout.
class PackagedWorkout : public testing_support::JourneyTest,
                        public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(PackagedWorkout, LeavesAMinuteForGolf) {
    // An empty scene will do, because the test stops as soon as golf opens and reads the time
    // left.
    engine::scenes().add("Golf", [](engine::Scene&) {});
    startWithKeys();
    const auto [minutes, level] = GetParam();
    play(fmt::format("tap Gym workout\ntap Minutes{}\ntap {}\ntap Start workout\nuntil scene Golf", minutes, level));
    // The ending timer gives the seconds still to go, which are all golf's, as it comes last.
    EXPECT_GE(GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame)->getCurrentTime(), 60);
    EXPECT_GE(GymSessionsManager::getSessionScore(MenuGame::training), 0);
    EXPECT_GE(GymSessionsManager::getSessionScore(MenuGame::balance), 0);
}

// Three lengths by three levels make nine runs, named in the form 6MinutesEasy.
INSTANTIATE_TEST_SUITE_P(EveryOne, PackagedWorkout,
                         testing::Combine(testing::Values("6", "8", "10"), testing::Values("Easy", "Medium", "Hard")),
                         [](const auto& choice) {
                             return std::string(std::get<0>(choice.param)) + "Minutes" + std::get<1>(choice.param);
                         });

// The first two are what the settings hold, the other two the texts that the screen must show for
// them.
struct StoredChoice {
    int seconds, level;
    const char *length, *levelText;
};

class GymScoreScreen : public testing_support::JourneyTest, public testing::WithParamInterface<StoredChoice> {};

TEST_P(GymScoreScreen, ShowsTheStoredChoiceOrItsDefaultAndNoTotalBelowNothing) {
    startWithKeys();
    // The scores are static and could remain from elsewhere. With none, the sum is -1 - 1 - 25, a
    // mean of -9, which must show as 0%.
    GymSessionsManager::scores.clear();
    settings().setInt("PREF_DURATION", GetParam().seconds);
    settings().setInt("PREF_DIFFICULTY", GetParam().level);
    // The screen is opened directly, so the settings have to be in place before it.
    app.open("GymScoreScreen");
    EXPECT_THAT(texts(), Contains(GetParam().length));
    EXPECT_THAT(texts(), Contains(GetParam().levelText));
    EXPECT_THAT(texts(), Contains("0%"));
}

// 480 and 600 seconds are lengths on offer. 420 is not, nor is level 7, so both fall back to six
// minutes and Easy, and negative values do the same.
INSTANTIATE_TEST_SUITE_P(Stored, GymScoreScreen,
                         testing::Values(StoredChoice{480, 2, "8-Minute Workout", "Hard"},
                                         StoredChoice{600, 1, "10-Minute Workout", "Medium"},
                                         StoredChoice{420, 7, "6-Minute Workout", "Easy"},
                                         StoredChoice{-60, -1, "6-Minute Workout", "Easy"}),
                         [](const auto& choice) { return "Choice" + std::to_string(choice.index); });

} // namespace

namespace {

/// Workouts with the real golf, played by a board.
class GymWithGolf : public testing_support::JourneyTest {
protected:
    // The board is started first and the player made after it, which is why the player is an
    // optional: a plain member would be built before this body runs.
    GymWithGolf() {
        startWithBoard();
        player.emplace(app, [this] { return caddie.steer(); });
    }

    // Declared before the player, whose callback uses it, so that it is destroyed after the
    // player.
    testing_support::GolfCaddie caddie;
    std::optional<drive::ScriptedPlayer> player; ///< Steers from the first course on, and leaves the rest level.
};

TEST_F(GymWithGolf, APackagedWorkoutEndsInGolfAndCountsTheCoursesReached) {
    play("tap Gym workout\ntap Minutes6\ntap Easy\ntap Start workout\nuntil scene Golf\nwait 0.5\ntap TutorialOk");
    EXPECT_NE(engine::findByName("GymClock"), nullptr) << "the workout's time left shows on the course";
    play("until scene GymScoreScreen");

    // Read on the score screen, where the setting still holds the last course reached.
    const int courses = settings().getInt("level", -1);
    EXPECT_GE(courses, 2) << "two minutes and more of golf reach a course or two";
    EXPECT_EQ(GymSessionsManager::getSessionScore(MenuGame::minigolf), courses);
    // Four courses count as a whole session, with the weight of each of the other two.
    const float training = GymSessionsManager::getSessionScore(MenuGame::training);
    const float balance = GymSessionsManager::getSessionScore(MenuGame::balance);
    // With 70, 60 and three courses this is 205 / 3, shown as 68.
    const double total = engine::roundHalfEven((training + balance + courses * 25.0) / 3);
    EXPECT_THAT(texts(), Contains(fmt::format("{}%", total)));
    EXPECT_TRUE(timersCleared());
}

TEST_F(GymWithGolf, AfterAnAbandonedWorkoutARoundOfGolfIsOnlyGolf) {
    // Left during the first session, before golf has begun, so the clock and the ending timer must
    // both go with the workout.
    play("tap Gym workout\ntap Minutes6\ntap Easy\ntap Start workout\nuntil scene TrainingGame\nwait 20\ntap Back\n"
         "until scene MainMenu");
    play("tap Games\nwait 1");
    drive::tapGameTile(app, "Golf");
    play("until scene GolfLevelSelect\ntap GolfEasy\nuntil scene Golf\nwait 0.5\ntap TutorialOk");
    EXPECT_EQ(engine::findByName("GymClock"), nullptr);
    // The wait after the last course gives an old ending timer a full six minutes to bring up the
    // score screen.
    play("until scene GolfWellDone\nwait " + std::to_string(workoutSeconds));
    EXPECT_NE(scene(), "GymScoreScreen");
    EXPECT_TRUE(timersCleared());
}

} // namespace
