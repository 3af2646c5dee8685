/*
 * Runs the same four journeys over three motion games, which differ in title and scene name: play
 * with and without steering, tilt directions, two boards, and leaving and coming back. The tests
 * go in through the menus and read the outcome from GameManager::Instance, which is gone once the
 * game is left and so has to be read again after a new start. The tutorial shows at the first
 * start of a test, so later starts need no tap on TutorialOk.
 */
#include "core/navigation/master_manager.h"
#include "drive/scripted_player.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/motion/game_manager.h"
#include "games/motion/motion_player_controller.h"
#include "journeys/game_steering.h"
#include "support/journey_test.h"

#include <limits>

namespace {

using engine::Object;
using games::motion::GameManager;

struct MotionGame {
    const char* title;
    const char* scene;
};

// GoogleTest finds this by its name and argument types and uses it to name the game in a failure.
void PrintTo(const MotionGame& game, std::ostream* out) {
    *out << game.scene;
}

// Seconds; ends playToTheEnd when the lives hold out, so a good player cannot keep the test
// running for good.
constexpr float mostWait = 240;

class MotionGamesJourney : public testing_support::JourneyTest, public testing::WithParamInterface<MotionGame> {
protected:
    MotionGamesJourney() {
        // Both last for the run, as in the app; each test is a run of its own.
        GameManager::seenTutorialDialog = false;
        core::MasterManager::TwoPlayerModeEnabled = false;
    }

    void startGame(const char* direction = "MotionHorizontal") {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, GetParam().title);
        play(std::string("until scene MotionGamesMenu\ntap ") + direction + "\nuntil scene " + GetParam().scene +
             "\nwait 0.5");
    }

    /// Plays until the lives are gone; returns the seconds lasted and the score.
    std::pair<double, int> playToTheEnd() {
        // Checked once a second, so the time can run about a second past the real end; a result
        // near mostWait may mean that the game was not over.
        const double start = engine::time().now();
        while (!GameManager::Instance->isOver() && engine::time().now() - start < mostWait)
            play("wait 1");
        return {engine::time().now() - start, GameManager::Instance->Score};
    }

    static float screenX(const Object& thing) { return engine::currentView().worldToScreen(thing.position()).x; }
};

TEST_P(MotionGamesJourney, ASlowPlayerOutlastsAndOutscoresOneWhoStandsStillAndReachesTheBest) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\nwait 0.2");
    const auto [stillTime, stillScore] = playToTheEnd();
    EXPECT_TRUE(app.shows("Game over"));

    play("wait 10.5");
    ASSERT_FALSE(GameManager::Instance->isOver()) << "the countdown has started a new game";
    EXPECT_FALSE(app.shows("Paddle")) << "the tutorial shows once";
    // Kept outside the block, as the player must go before the results are read.
    std::pair<double, int> played;
    {
        const drive::ScriptedPlayer player(app, testing_support::steering::chaseInTheMotionGames, drive::slowPlayer);
        played = playToTheEnd();
    }
    EXPECT_GT(played.first, stillTime);
    EXPECT_GT(played.first, 60) << "a slow player lasts a minute";
    EXPECT_GT(played.second, stillScore);
    EXPECT_GE(GameManager::Instance->currentLevel(), 1);
    const std::vector<std::string> sounds = app.takeSounds();
    for (const char* heard : {"_collect", "_hit", "motion/level"})
        EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr(heard)));
    // Both runs share this key, and the better of the two scores must be what stays.
    const std::string best = GameManager::Instance->GameName() + "_highscore_$1";
    EXPECT_EQ(engine::settings().getInt(best), std::max(played.second, stillScore));
    EXPECT_TRUE(app.shows(std::to_string(played.second)));
}

TEST_P(MotionGamesJourney, TiltingRightMovesThePieceRightAndForwardMovesItUp) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\ntilt 20 0\nwait 1");
    const Object& piece = GameManager::Instance->_playerController->object();
    // Past 840 with a right lean, then short of 440 with a left one, so the piece has to cross
    // more than 400 of the screen.
    EXPECT_GT(screenX(piece), 640 + 200);
    play("tilt -20 0\nwait 1");
    EXPECT_LT(screenX(piece), 640 - 200);

    play("tap Back\nuntil scene MainMenu");
    startGame("MotionVertical");
    play("tilt 0 20\nwait 1");
    // The game was left and started again, so the piece is looked up anew.
    const Object& risen = GameManager::Instance->_playerController->object();
    // Copied before the tilt back, as risen goes on to report the lower place; screen y grows
    // upward here.
    const float high = engine::currentView().worldToScreen(risen.position()).y;
    play("tilt 0 -20\nwait 1");
    EXPECT_GT(high, engine::currentView().worldToScreen(risen.position()).y + 80);
}

TEST_P(MotionGamesJourney, WithTwoBoardsEachSteersItsOwnPiece) {
    startWithBoard();
    play("board ViMo_s2\nwait 5\ntap Games\nwait 1\ntap TwoPlayers\nuntil scene Player2Games\nwait 0.5");
    drive::tapGameTile(app, GetParam().title);
    play(std::string("until scene MotionGamesMenu\ntap MotionHorizontal\nuntil scene ") + GetParam().scene +
         "\nwait 0.5\ntap TutorialOk");
    // The third number picks the board: 0 the first, 1 the second. Swapping the leans afterwards
    // rules out pieces that drift to one side by themselves.
    play("tilt 20 0 0\ntilt -20 0 1\nwait 1");
    const Object& one = GameManager::Instance->_playerController->object();
    const Object& two = GameManager::Instance->_2playerController->object();
    EXPECT_GT(screenX(one), 640 + 150);
    EXPECT_LT(screenX(two), 640 - 150);
    play("tilt -20 0 0\ntilt 20 0 1\nwait 1");
    EXPECT_LT(screenX(one), 640 - 150);
    EXPECT_GT(screenX(two), 640 + 150);
}

TEST_P(MotionGamesJourney, ItCanBeLeftAtAnyMomentAndPlaysAgainFresh) {
    startWithBoard();
    startGame();
    play("wait 2\ntap Back\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1) << "left from under the tutorial";

    startGame();
    play("wait 12\ntap Pause\nwait 0.5");
    EXPECT_TRUE(GameManager::Instance->IsPaused);
    play("tap PauseResume\nwait 0.5");
    EXPECT_FALSE(GameManager::Instance->IsPaused);
    EXPECT_EQ(engine::time().scale(), 1);
    play("tap Pause\nwait 0.5\ntap PauseLeave\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1) << "left from the pause";

    startGame();
    EXPECT_EQ(GameManager::Instance->Score, 0);
    EXPECT_EQ(GameManager::Instance->currentLevel(), 0);
    // Not zero, since half a second of the new game has passed and a few may have appeared.
    EXPECT_LT(engine::findAllByTag("Collectable").size() + engine::findAllByTag("Hazard").size(), 8u)
        << "nothing is left of the last game";
    // One life left makes the end come soon.
    GameManager::Instance->Health = 1;
    playToTheEnd();
    // playToTheEnd also returns at its time limit, so the end is checked before ExitGame is
    // tapped.
    ASSERT_TRUE(GameManager::Instance->isOver());
    play("tap ExitGame\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
    EXPECT_FALSE(GameManager::Instance);
}

INSTANTIATE_TEST_SUITE_P(EachGame, MotionGamesJourney,
                         testing::Values(MotionGame{"MotionRiverTitle", "MotionRiver"},
                                         MotionGame{"MotionSkyTitle", "MotionSky"},
                                         MotionGame{"MotionSnowTitle", "MotionSnow"}),
                         [](const auto& info) { return std::string(info.param.scene); });

} // namespace
