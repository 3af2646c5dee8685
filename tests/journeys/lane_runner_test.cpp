/*
 * Plays the lane runner with a simulated board and checks scoring, steering on screen, and that
 * leaving midway leaves nothing behind. dodge works out a lean from the obstacles in the scene,
 * and a scripted player asks it for one again and again while it is in scope. Much of the game's
 * state is static, such as the score, the game-over flag and the turn flag, so the last test looks
 * at it across several runs.
 */
#include "drive/scripted_player.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"
#include "games/runner/obstacles_manager.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_player_controller.h"
#include "scenes/runner/runner_scenes.h"
#include "support/journey_test.h"

#include <cmath>

namespace {

using namespace games::runner;
using testing::Contains;

class LaneRunnerJourney : public testing_support::JourneyTest {
protected:
    // The flag outlives a test, so it is reset to make the tutorial appear in each one.
    LaneRunnerJourney() { scenes::laneRunnerTutorialSeen = false; }

    void startGame() {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "LaneRunner");
        play("until scene LaneRunner\nwait 0.5");
    }

    static engine::Object& piece() { return engine::find<TetroPlayerController>()->object(); }
    static int score() { return ScoreManager::Instance->Score; }

    /// Plays until the game is over, or for at most that long, and returns the seconds played.
    double playUntilOver(double longest) {
        const double begun = engine::time().now();
        // Also ends once the longest time has passed, so a caller tells a lost run from an
        // outlasted one by the seconds returned.
        app.until([&] { return TetroPlayerController::gameOver || engine::time().now() - begun > longest; },
                  "the end of the run");
        return engine::time().now() - begun;
    }

    /// Keeps to the lane whose next obstacle is farthest off, and to its own while that is clear.
    static engine::Vec2 dodge() {
        // Lanes are 2 apart, so half a lane is 1. An obstacle slightly past x = 0 still counts
        // until it is 1.2 behind.
        constexpr float lookAhead = 14, behind = -1.2f, laneHalf = 1;
        const auto* player = engine::find<TetroPlayerController>();
        const float reach = static_cast<float>(player->reach());
        const auto nearest = [](float lane) {
            // A lane without obstacles keeps this huge distance and so beats the others.
            float closest = 1e9f;
            for (const ObstacleController* obstacle : engine::findAll<ObstacleController>()) {
                const engine::Vec3 at = obstacle->object().position();
                if (std::abs(at.z - lane) < laneHalf && at.x > behind)
                    closest = std::min(closest, at.x);
            }
            return closest;
        };
        const float here = player->object().position().z;
        // Lanes lie at odd z, and this rounds to the nearest: 1.7 gives lane 1, and 2.4 gives lane
        // 3.
        float best = std::round((here - 1) / 2) * 2 + 1, bestRoom = -1;
        for (float lane = -5; lane <= 5; lane += 2) {
            if (std::abs(lane) > reach)
                continue;
            // Each unit sideways costs 0.4 of room, so a lane 4 away with its obstacle at 20
            // counts as 18.4. This keeps the piece from crossing the track for a small gain.
            const float room = nearest(lane) - 0.4f * std::abs(lane - here);
            if (room > bestRoom) {
                best = lane;
                bestRoom = room;
            }
        }
        // When its own lane is clear for 14 units it stays there, however much room another has.
        if (std::abs(best - here) > 0.1f && nearest(std::round((here - 1) / 2) * 2 + 1) > lookAhead)
            best = std::round((here - 1) / 2) * 2 + 1;
        // The lean is the lane as a share of the reach, with its sign turned because leaning right
        // lowers z: lane 3 with a reach of 5 gives -0.6. A reach of 0 would divide by zero, so it
        // gives a level board.
        return {reach > 0 ? -best / reach : 0, 0};
    }
};

TEST_F(LaneRunnerJourney, ADodgerOutlastsAndOutscoresOneWhoStandsStillAndItsBestIsStored) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\nwait 0.2");
    // No scripted player exists yet, so the board stays level and the piece stands still.
    const double stood = playUntilOver(600);
    const int stillScore = score();
    EXPECT_LT(stood, 600) << "standing between two lanes is no shelter";
    EXPECT_THAT(app.takeSounds(), Contains("runner/hit"));
    play("until text Play again\ntap PlayAgain\nwait 0.5");

    double ran = 0;
    {
        // The inner block ends the steering before the results are compared.
        const drive::ScriptedPlayer player(app, dodge, drive::slowPlayer);
        ran = playUntilOver(180);
    }
    EXPECT_GT(ran, stood);
    EXPECT_GT(score(), stillScore);
    EXPECT_GE(ran, 60) << "a slow player lasts a minute, through turns";
    EXPECT_EQ(engine::settings().getInt(ScoreManager::HIGHSCORE), ScoreManager::Instance->HighScore);
    EXPECT_GE(ScoreManager::Instance->HighScore, score());
}

TEST_F(LaneRunnerJourney, TiltingRightMovesTheRunnerRightOnScreen) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\nwait 2");
    // The view is taken once, so that all three places are measured from the same camera position.
    const engine::View view = engine::Camera::main()->view();
    const float middle = view.worldToScreen(piece().position()).x;
    play("tilt 10 0\nwait 2");
    EXPECT_GT(view.worldToScreen(piece().position()).x, middle + 100);
    // A second longer than before, as the piece first has to come back from the right.
    play("tilt -10 0\nwait 3");
    EXPECT_LT(view.worldToScreen(piece().position()).x, middle - 100);
}

TEST_F(LaneRunnerJourney, ItCanBeLeftAtAnyMomentAndPlaysAgainWithNothingLeftOver) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\nwait 6");
    // Counts everything six seconds after the tutorial, for comparison with the last run.
    const std::size_t objects = engine::allObjects(engine::Search::Everything).size();
    play("tap Back\nuntil scene MainMenu");

    startGame();
    EXPECT_FALSE(app.shows("Dodge and collect")) << "the tutorial shows once";
    EXPECT_EQ(score(), 0);
    ScoreManager::Instance->Score = 19; // so that the next point starts a turn
    // Leaves the game in the middle of a turn, when the static flag is still false.
    app.until([] { return !CameraController::isCameraRotateFinish; }, "a turn", 5);
    play("wait 0.5");
    play("tap Back\nuntil scene MainMenu");

    startGame();
    EXPECT_TRUE(CameraController::isCameraRotateFinish) << "the turn that was left does not stop this run";
    // With startGame's half second this makes six seconds again, so both counts are taken at the
    // same point of a run.
    play("wait 5.5");
    EXPECT_EQ(engine::allObjects(engine::Search::Everything).size(), objects);
    EXPECT_EQ(engine::findAll<CoinManager>().size(), 1u);
    EXPECT_EQ(engine::findAll<SoundManager>().size(), 1u);
    play("tap Back\nuntil scene MainMenu");
}

} // namespace
