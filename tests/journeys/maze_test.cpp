/*
 * Plays the maze through the app's own scenes, from the carousel tile to the result, and checks
 * the level, the times, the walls and the ways out. A MazeSolver supplies the lean while a
 * ScriptedPlayer lives in an inner block, and its wallsCrossed count tells whether the ball
 * slipped through a wall. Settings carry the level and the running total between scenes, so tests
 * set them before opening a scene and read them after a maze ends.
 */
#include "core/navigation/master_manager.h"
#include "core/settings/launch_keys.h"
#include "drive/scripted_player.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/maze/maze_manager.h"
#include "journeys/maze_solver.h"
#include "support/journey_test.h"

namespace {

using core::LaunchKeys;
using engine::Vec2;
using games::MazeManager;
using testing_support::MazeSolver;

class MazeJourney : public testing_support::JourneyTest {
protected:
    // The level is stored before the scene opens, since the maze takes its starting level from the
    // settings. The tutorial is tapped away only if it shows, so this can be called again within a
    // test.
    void openLevel(int level) {
        engine::settings().setInt(LaunchKeys::level, level);
        app.open("Maze");
        if (app.shows("Roll to the flag"))
            play("tap TutorialOk");
    }
    int storedLevel() const { return engine::settings().getInt(LaunchKeys::level); }
};

TEST_F(MazeJourney, AScriptSolvesEveryMazeWithoutPassingAWallAndTheLastLeadsBackToTheFirst) {
    startWithBoard();
    // What another game left behind does not carry over: the tile starts the maze from its first level.
    engine::settings().setInt(LaunchKeys::level, 7);
    engine::settings().setInt(LaunchKeys::difficulty, 3);
    play("tap Games\nwait 1");
    drive::tapGameTile(app, "TiltMaze");
    play("until scene MainMazeSelect\ntap PlayGame\nuntil scene Maze\ntap TutorialOk");
    // Level 0 and a free ride show that the stored 7 and 3 were replaced on the way in.
    ASSERT_EQ(MazeManager::instance->currentLevel, 0);
    EXPECT_TRUE(MazeManager::instance->isFreeRide);
    const int levels = static_cast<int>(MazeManager::instance->levels.size());
    ASSERT_EQ(levels, 15);
    float total = 0;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("maze " + std::to_string(level + 1));
        // A fresh solver for each maze, or the last cell of one would be compared with the first
        // cell of the next.
        MazeSolver solver;
        {
            const drive::ScriptedPlayer player(app, [&] { return solver.steer(); });
            app.untilScene("MazeWellDone");
        }
        EXPECT_EQ(solver.wallsCrossed, 0);
        // Indices run from 0 to 14, so finishing the last maze stores 15, which is past the end:
        // the next scene starts at level 0 with the total cleared.
        EXPECT_EQ(storedLevel(), level + 1);
        total += engine::settings().getFloat(LaunchKeys::leveltime);
        EXPECT_NEAR(engine::settings().getFloat(LaunchKeys::score), total, 0.01f);
        app.untilScene("Maze");
    }
    EXPECT_EQ(MazeManager::instance->currentLevel, 0);
    EXPECT_FLOAT_EQ(engine::settings().getFloat(LaunchKeys::score), 0);
}

TEST_F(MazeJourney, ASlowPlayerFinishesTheFirstMazeAndGoesOnToTheSecond) {
    startWithBoard();
    openLevel(0);
    MazeSolver solver;
    // A late reaction needs a gentler pull and more damping: 30 points off centre asks for a lean
    // of 0.5 here, against 0.75 by default.
    solver.pull = solver.damping = 1.0f / 60;
    {
        const drive::ScriptedPlayer player(
            app, [&] { return solver.steer(); }, drive::slowPlayer);
        app.untilScene("MazeWellDone");
    }
    EXPECT_LT(engine::settings().getFloat(LaunchKeys::leveltime), 120);
    app.untilScene("Maze");
    EXPECT_EQ(MazeManager::instance->currentLevel, 1);
}

TEST_F(MazeJourney, AtFullTiltTheBallStaysBetweenTheWalls) {
    startWithBoard();
    openLevel(14);
    MazeSolver watcher;
    const std::vector<Vec2> tilts{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    std::size_t turn = 0;
    int frame = 0;
    {
        const drive::ScriptedPlayer player(app, [&] {
            // Called for its count of crossed walls; the lean it returns is dropped.
            watcher.steer();
            // Steps of three through eight directions give 0, 3, 6, 1, 4, 7, 2, 5, so each comes
            // up before one repeats, with sharp turns between.
            if (++frame % 90 == 0)
                turn = (turn + 3) % tilts.size();
            return tilts[turn];
        });
        app.wait(30);
    }
    EXPECT_EQ(watcher.wallsCrossed, 0);
    EXPECT_EQ(scene(), "Maze");
}

TEST_F(MazeJourney, TwoBallsArrivingTogetherFinishTheLevelOnce) {
    startWithBoard();
    core::MasterManager::TwoPlayerModeEnabled = true;
    // From zero, the total must equal this one level's time; adding the time twice would make them
    // differ.
    engine::settings().setFloat(LaunchKeys::score, 0);
    openLevel(3);
    engine::Object& finish = *engine::findByName("Finish");
    for (const char* name : {"Ball", "SecondBall"})
        engine::findByName(name)->setPosition(finish.position());
    play("wait 0.2");
    EXPECT_EQ(scene(), "MazeWellDone");
    EXPECT_EQ(storedLevel(), 4);
    EXPECT_FLOAT_EQ(engine::settings().getFloat(LaunchKeys::score), engine::settings().getFloat(LaunchKeys::leveltime));
    // The flag is static and would outlast this test.
    core::MasterManager::TwoPlayerModeEnabled = false;
}

TEST_F(MazeJourney, WithASecondBoardEachBallRollsWithItsOwnBoard) {
    startWithBoard();
    play("tap Games\nwait 1\nboard ViMo_s2\nwait 5\ntap TwoPlayers\nuntil scene Player2Games\nwait 0.5");
    drive::tapGameTile(app, "TiltMaze");
    play("until scene MainMazeSelect\ntap PlayGame\nuntil scene Maze\ntap TutorialOk");
    engine::Object& first = *engine::findByName("Ball");
    engine::Object& second = *engine::findByName("SecondBall");
    const engine::Vec3 firstStart = first.position(), secondStart = second.position();
    {
        // The last argument picks the second board, so the first ball has to stay where it was.
        const drive::ScriptedPlayer player(
            app,
            [] {
                return Vec2{0, -1};
            },
            {}, 1);
        app.wait(1.5);
    }
    EXPECT_LT(second.position().y, secondStart.y - 0.3f);
    EXPECT_NEAR(first.position().y, firstStart.y, 0.05f);
    play("tap Back\nuntil scene Player2Games");
}

TEST_F(MazeJourney, AStoredLevelOutOfRangeStartsAtTheFirstAndASecondBallNeedsTwoPlayers) {
    startWithKeys();
    // Past the last level the total starts again; below the first it is kept.
    for (const auto& [stored, total] : std::vector<std::pair<int, float>>{{-3, 99}, {15, 0}, {40, 0}}) {
        // Set anew each round, as a round past the last level clears it.
        engine::settings().setFloat(LaunchKeys::score, 99);
        openLevel(stored);
        EXPECT_EQ(MazeManager::instance->currentLevel, 0) << stored;
        EXPECT_TRUE(MazeManager::instance->levels.front()->active()) << stored;
        EXPECT_FLOAT_EQ(engine::settings().getFloat(LaunchKeys::score), total) << stored;
    }
    EXPECT_EQ(engine::findByName("SecondBall"), nullptr);
}

TEST_F(MazeJourney, PauseIsOnlyForAFreeRideAndEveryWayOutLeavesTimeRunning) {
    startWithKeys();
    engine::settings().setInt(LaunchKeys::difficulty, 2);
    openLevel(1);
    // Called directly, so the refusal has to come from the manager itself.
    MazeManager::instance->Pause();
    play("wait 0.2");
    EXPECT_EQ(scene(), "Maze");

    engine::settings().setInt(LaunchKeys::difficulty, 0);
    openLevel(1);
    play("tap Pause\nuntil scene MazePauseScreen\ntap PauseResume\nuntil scene Maze");
    EXPECT_EQ(MazeManager::instance->currentLevel, 1);
    play("tap Back\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
    openLevel(1);
    play("tap MazeLevels\nuntil scene MainMazeSelect\ntap 3\nuntil scene Maze");
    // The button counts from one, the level from zero.
    EXPECT_EQ(MazeManager::instance->currentLevel, 2);
    play("key Escape\nuntil scene MainMenu");
}

TEST_F(MazeJourney, TheArrowKeysRollTheBallAndNOpensTheWalls) {
    startWithKeys();
    openLevel(0);
    engine::Object& ball = *engine::findByName("Ball");
    const float start = ball.position().y;
    app.key(engine::Key::Down, 1.5);
    EXPECT_LT(ball.position().y, start - 0.2f);

    play("key N");
    for (auto* collider : MazeManager::instance->levels.front()->getAllInChildren<engine::Collider2D>())
        if (!collider->isTrigger) {
            EXPECT_FALSE(collider->enabled());
        }
}

TEST_F(MazeJourney, TheResultShowsTheLevelAndTotalTimesAndMovesOnAfterThreeSeconds) {
    startWithKeys();
    engine::settings().setFloat(LaunchKeys::leveltime, 75.4f);
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the screen is expected to show 01:40,
    // without the hour.
    engine::settings().setFloat(LaunchKeys::score, 3700);
    engine::settings().setInt(LaunchKeys::level, 2);
    app.open("MazeWellDone");
    EXPECT_TRUE(app.shows("01:15"));
    EXPECT_TRUE(app.shows("01:40"));
    // Looks at 2.5 and 3.5 seconds, either side of the three-second change.
    play("wait 2.5");
    EXPECT_EQ(scene(), "MazeWellDone");
    play("wait 1");
    EXPECT_EQ(scene(), "Maze");
    EXPECT_EQ(MazeManager::instance->currentLevel, 2);
}

} // namespace
