/*
 * Checks the benchmark that plays the recorded levels one after another, from the hidden way in
 * through the licence dialog to the report at the end. The tests steer the state stack as a player
 * would, by sending button events to the state on top, and judge the outcome by that state, the
 * log and CommonData::currentReplayData. That static names the recording the ball follows, so it
 * must be empty again once the benchmark is over or left. Further tests cover the numbered test
 * loops, which quit the app, and the exact text of the reports.
 */
#include "ballmaze/menus/license_dialog.h"
#include "ballmaze/menus/main_menu.h"
#include "ballmaze/play/full_level_test.h"
#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace Marblo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The game's scene at its main menu, with information lines kept.
class Benchmark : public testing_support::EngineTest {
protected:
    Benchmark() {
        // The report is read from the log's lines, and the switch is global, so the destructor
        // turns it off again for later tests.
        engine::log::setInfoEnabled(true);
        load(scenes::buildBallMaze);
        runFrames(2);
    }
    ~Benchmark() override { engine::log::setInfoEnabled(false); }

    StateManager& stack() { return CommonData::mainGame->stateManager; }
    template <class State>
    State* top() {
        // Null when another kind of state is on top, which lets the tests ask which state that is.
        return dynamic_cast<State*>(&stack().CurrentState());
    }
    /// Opens the licences, presses the hidden button that many times and closes them with OK.
    void closeLicences(int hiddenPresses) {
        stack().PushState(std::make_unique<LicenseDialog>());
        // Valid only until OK closes the dialog, so nothing may touch it after the last event.
        auto& dialog = *top<LicenseDialog>();
        for (int i = 0; i < hiddenPresses; ++i)
            stack().HandleUIEvent(*dialog.dialogComponent->HiddenButton);
        stack().HandleUIEvent(*dialog.dialogComponent->OkayButton);
    }
    void runUntilADialog() {
        // Stops after 7200 frames, two minutes at 60 a second, so a benchmark that hangs fails the
        // caller's check instead of blocking the run.
        for (int frame = 0; frame < 60 * 120 && !top<BasicDialog>(); ++frame)
            runFrames(1);
    }
};

std::string entry(const std::string& name, const std::string& replay) {
    // Doubled braces come out as single ones. Every entry shares one level file, so only the
    // replay decides whether it can be played.
    return fmt::format(R"({{"name":"{}","filename":"levels/level01","replay":"{}"}})", name, replay);
}

TEST_F(Benchmark, OnlyTheSetNumberOfHiddenPressesTurnsOkIntoTheBenchmark) {
    // One press too few and one too many both lead to the plain menu: the count must match
    // exactly, not merely be reached.
    for (const int presses : {0, LicenseDialog::kHiddenPresses - 1, LicenseDialog::kHiddenPresses + 1}) {
        closeLicences(presses);
        EXPECT_NE(top<MainMenu>(), nullptr) << presses;
    }
    closeLicences(LicenseDialog::kHiddenPresses);
    EXPECT_NE(top<Gameplay>(), nullptr);
    EXPECT_EQ(top<Gameplay>()->mode, Gameplay::GameplayMode::TestLoop);
    EXPECT_EQ(CommonData::currentReplayData, "replays/level01");
}

TEST_F(Benchmark, SkipsLevelsWithoutAReadableReplayAndReportsThoseItPlayed) {
    resources.put("ballmaze/replays/damaged.replay", "not a replay");
    // The unplayable entries come first, so the benchmark must step past three of them before it
    // reaches a level. The two playable ones share a replay and differ in name only, which is how
    // the report tells them apart.
    resources.put("ballmaze/LevelList.json",
                  "{\"levels\":[" + entry("Unrecorded", "") + "," + entry("Lost", "replays/lost") + "," +
                      entry("Damaged", "replays/damaged") + "," + entry("Played", "replays/level01") + "," +
                      entry("Again", "replays/level01") + "]}");
    closeLicences(LicenseDialog::kHiddenPresses);
    runUntilADialog();
    ASSERT_NE(top<BasicDialog>(), nullptr);
    EXPECT_EQ(top<BasicDialog>()->dialogText, "Tests completed.");
    EXPECT_TRUE(CommonData::currentReplayData.empty());

    const std::vector<std::string> errors = log.takeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("skips Lost")));
    EXPECT_THAT(errors, Contains(HasSubstr("skips Damaged")));
    EXPECT_THAT(errors, Not(Contains(HasSubstr("Unrecorded")))) << "a level without a replay is no fault";
    const std::vector<std::string> lines = log.takeLines();
    const auto report = std::ranges::find_if(
        lines, [](const std::string& line) { return line.find("performance results:") != std::string::npos; });
    // Guards the dereferences below, which would be invalid at the end of the list.
    ASSERT_NE(report, lines.end());
    EXPECT_THAT(*report, HasSubstr("\nLevel: Played\n"));
    EXPECT_THAT(*report, HasSubstr("\nLevel: Again\n"));
    EXPECT_THAT(*report, Not(HasSubstr("Lost")));
    EXPECT_THAT(lines, Contains(testing::StartsWith("\nLevel: Played\n"))) << "each level but the last on its own";

    stack().HandleUIEvent(*top<BasicDialog>()->dialogComponent->OkayButton);
    EXPECT_NE(top<MainMenu>(), nullptr);
}

TEST_F(Benchmark, WithNoReplayToPlayItSaysSo) {
    resources.put("ballmaze/LevelList.json", "{\"levels\":[" + entry("Unrecorded", "") + "]}");
    closeLicences(LicenseDialog::kHiddenPresses);
    // No frames are run first: the message must be there as soon as OK is handled.
    ASSERT_NE(top<BasicDialog>(), nullptr);
    EXPECT_EQ(top<BasicDialog>()->dialogText, "No tests found.");
    EXPECT_TRUE(CommonData::currentReplayData.empty());
}

TEST_F(Benchmark, HoweverItIsLeftTheNextBallObeysThePlayer) {
    // Three ways out that pass through different code: the button's event, a direct call of
    // ExitGameplay, and the loss of the whole scene.
    const std::vector<std::pair<std::string, std::function<void()>>> leavings{
        {"the Back button",
         [this] {
             stack().HandleUIEvent(*top<Gameplay>()->dialogComponent->FloatingButton);
             EXPECT_NE(top<LevelSelect>(), nullptr);
         }},
        {"the back key's way out", [this] { top<Gameplay>()->ExitGameplay(); }},
        {"the app leaving the game",
         [this] {
             // Replaces the game's scene while a level is playing, then loads it again. The static
             // replay path outlives the scene, so it has to be cleared on the way out.
             load([](engine::Scene&) {}, "Elsewhere");
             load(scenes::buildBallMaze);
             runFrames(2);
         }},
    };
    for (const auto& [how, leave] : leavings) {
        // Each round starts from the main menu alone, whatever the previous way out left on the
        // stack.
        stack().ClearStack(std::make_unique<MainMenu>());
        closeLicences(LicenseDialog::kHiddenPresses);
        runFrames(30);
        ASSERT_NE(top<Gameplay>(), nullptr) << how;
        leave();
        // A path left here would make the next ball follow the recording instead of the player.
        EXPECT_TRUE(CommonData::currentReplayData.empty()) << how;
        // Leaves time for a next level to start late, which would show that the benchmark was
        // still running.
        runFrames(30);
        EXPECT_EQ(top<Gameplay>(), nullptr) << how << ": no further level starts";
        EXPECT_THAT(log.takeLines(), Not(Contains(HasSubstr("performance results:")))) << how;
    }
}

TEST_F(Benchmark, TheTestLoopPlaysItsMapUnattendedThenQuits) {
    CommonData::currentReplayData = "replays/level01";
    stack().PushState(std::make_unique<TestLoop>(1));
    ASSERT_NE(top<Gameplay>(), nullptr);
    EXPECT_EQ(CommonData::gameWorld->worldMap.name, "First Roll");
    // Bounded at 3600 frames, a minute at 60 a second, in case the loop never asks to quit.
    for (int frame = 0; frame < 60 * 60 && !app.quitRequested(); ++frame)
        runFrames(1);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_THAT(log.takeLines(), Contains("Shutting down!"));
}

TEST_F(Benchmark, ATestLoopWithoutAMapSaysWhyAndQuits) {
    stack().PushState(std::make_unique<TestLoop>(3));
    // Quits at once, without a frame being run.
    EXPECT_TRUE(app.quitRequested());
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("no test loop 3")));
}

TEST_F(Benchmark, ReportsEachNumberAsTheShortestTextThatReadsBack) {
    FullLevelTest benchmark;
    benchmark.levelDir = LevelDirectory({{"Hof", "", "levels/level01"}, {"Weg", "", "levels/level02"}});
    PerformanceProfiler::PerformanceData data;
    // Counts from zero, so the report must name "Weg", the second level.
    data.levelIndex = 1;
    data.minFrameTime = 0.01f;
    data.maxFrameTime = 0.04f;
    data.meanFrameTime = 0.025f;
    data.medianFrameTime = 0.03f;
    // The figures agree with samples of 0.01, 0.02, 0.03 and 0.04: their mean is 0.025, the upper
    // of the two middle ones is 0.03, the deviation is the root of 0.000125, and 4 samples in 0.1
    // seconds make 40 fps.
    data.frameTimeStdDev = 0.01118034f;
    data.fps = 40;
    data.totalTime = 0.1f;
    data.totalSamples = 4;
    const std::string rule(35, '-');
    const std::string level = "\nLevel: Weg\n" + rule +
                              "\nfps: 40\nFrame Time: (0.01 - 0.04)\nMean: 0.025\nMedian: 0.03\nStd Dev: 0.01118034"
                              "\nTotal Time: 0.1\nSamples: 4";
    EXPECT_EQ(benchmark.GenerateLevelReport(data), level);

    benchmark.performanceData = {data, data};
    benchmark.performanceData[0].levelIndex = 0;
    // The lowest float forces an exponent, which must appear with a capital E and a plus sign,
    // unlike the short decimals around it.
    benchmark.performanceData[0].maxFrameTime = -3.4028235e38f;
    const std::string first = "\nLevel: Hof\n" + rule +
                              "\nfps: 40\nFrame Time: (0.01 - -3.4028235E+38)\nMean: 0.025\nMedian: 0.03\nStd Dev: "
                              "0.01118034\nTotal Time: 0.1\nSamples: 4";
    // The full report repeats the level texts unchanged, in the order of performanceData, between
    // double rules.
    EXPECT_EQ(benchmark.GenerateFullReport(),
              rule + "\n" + rule + "\nperformance results:\n\n" + first + "\n" + level + "\n" + rule + "\n" + rule);
}

} // namespace
} // namespace Marblo
