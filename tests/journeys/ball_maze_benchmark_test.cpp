/*
 * Runs the ball maze's benchmark through the real menus and checks the report it writes to the
 * log, or that none is written when the run is broken off. Both tests then play a level with the
 * keys, because a replay left in control would keep the ball from the player.
 */
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/player_controller.h"
#include "engine/services/log.h"
#include "support/journey_test.h"

#include <algorithm>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Has to match the number of levels the game ships, since the report is expected to hold one
// section for each.
constexpr int kBuiltInLevels = 12;

/// The ball maze's hidden benchmark, reached as a tester would: seven taps on the licences' badge, then OK.
class BallMazeBenchmark : public testing_support::JourneyTest {
protected:
    BallMazeBenchmark() {
        // The checks read log lines, so info logging is on before the game opens. The switch is
        // global, and the destructor turns it off again.
        engine::log::setInfoEnabled(true);
        startWithKeys();
        play("open BallMaze\nwait 1\ntap LicenseButton\nwait 1");
        for (int tap = 0; tap < 7; ++tap)
            play("tap HiddenButton");
        play("tap OkayButton");
    }
    ~BallMazeBenchmark() override { engine::log::setInfoEnabled(false); }

    /// Plays the first level by hand: the ball must obey the keys.
    void playFirstLevelByHand() {
        play("tap PlayButton\nwait 1\ntap PlayButton\nwait 1");
        const auto* ball = Marblo::CommonData::mainGame->GetPlayerController();
        // ASSERT_NE leaves only this helper, not the calling test, but it does keep the next line
        // from following a null pointer.
        ASSERT_NE(ball, nullptr);
        EXPECT_NE(dynamic_cast<Marblo::MultiInputController*>(ball->inputController.get()), nullptr);
        play("key Up 3\nuntil text Goal reached!");
    }
};

TEST_F(BallMazeBenchmark, PlaysEveryLevelFromItsReplayAndLogsItsReport) {
    play("until text Tests completed.");
    const std::vector<std::string> lines = log.takeLines();
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Map does not match"))));
    const auto report = std::ranges::find_if(
        lines, [](const std::string& line) { return line.find("performance results:") != std::string::npos; });
    ASSERT_NE(report, lines.end());
    std::size_t levels = 0;
    // Each search starts one character after the last match, or it would find the same heading for
    // ever.
    for (std::size_t at = report->find("\nLevel: "); at != std::string::npos; at = report->find("\nLevel: ", at + 1))
        ++levels;
    EXPECT_EQ(levels, kBuiltInLevels);
    EXPECT_THAT(*report, HasSubstr("\nLevel: Long Way Home\n"));

    play("tap OkayButton\nuntil text Rollwright");
    playFirstLevelByHand();
}

TEST_F(BallMazeBenchmark, BackingOutMidRunEndsItAndHandsTheBallBack) {
    play("wait 4\ntap FloatingButton\nuntil text Select Map\nwait 2");
    // Replay data left behind would drive the next level in place of the keys.
    EXPECT_TRUE(Marblo::CommonData::currentReplayData.empty());
    EXPECT_THAT(log.takeLines(), Not(Contains(HasSubstr("performance results:"))));
    play("tap CancelButton\nuntil text Rollwright");
    playFirstLevelByHand();
}

} // namespace
