/*
 * Plays the lane runner in its real scene and checks the strip of tiles, the camera turns, the
 * obstacles and the coins. Shrinks and turns hang on the score, so tests set Score to a threshold,
 * run a frame and read the changed state from the ground, lane, camera and player components. The
 * strip has to rise first, and after a shrink or a turn a guard time is waited out before the next
 * one is asked for.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"
#include "games/runner/obstacles_manager.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_player_controller.h"
#include "games/runner/tetro_ui_manager.h"
#include "scenes/runner/runner_scenes.h"
#include "support/journey_test.h"

#include <cmath>

namespace {

using namespace games::runner;
using testing::Contains;
using testing::Not;

/// The runner on the key axes, played from the moment its strip is in place.
class RunnerGameTest : public testing_support::JourneyTest {
protected:
    RunnerGameTest() {
        startWithKeys();
        scenes::laneRunnerTutorialSeen = true;
        app.open("LaneRunner");
    }

    // These look the component up again on each call. Being static, they can be used in the
    // lambdas without captures below.
    static GroundManager& ground() { return *engine::find<GroundManager>(); }
    static ObstaclesManager& lanes() { return *engine::find<ObstaclesManager>(); }
    static CameraController& camera() { return *engine::find<CameraController>(); }
    static TetroUIManager& screen() { return *engine::find<TetroUIManager>(); }
    static TetroPlayerController& player() { return *engine::find<TetroPlayerController>(); }
    static ScoreManager& scores() { return *ScoreManager::Instance; }
    static std::size_t obstacles() { return engine::findAll<ObstacleController>().size(); }

    void untilRisen() {
        app.until([] { return ground().finishMoveGround; }, "the strip in place", 5);
    }
    // A tile that has gone stays in its list with only its mesh switched off, so being hidden is
    // read from the mesh.
    static bool hidden(const engine::Handle<engine::Object>& tile) {
        return !tile->getInChildren<engine::MeshView>(engine::Search::Everything)->enabled();
    }
    /// Degrees of the camera's heading about the vertical.
    static float heading() {
        // atan2(x, z) is 0 facing +z and 90 facing +x, and jumps from 180 to -180, so a difference
        // of two headings has to be wrapped.
        const engine::Vec3 forward = engine::Camera::main()->object().forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    /// Brings the score to the turn threshold and plays the whole turn and its guards.
    void turn() {
        scores().Score = screen().scoreToRotateCamera;
        app.runFrames(1);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(camera().startToRotateCamera);
        app.until([] { return !camera().startToRotateCamera; }, "the end of a turn", 3);
        app.wait(camera().timToEnableCheck);
    }
};

TEST_F(RunnerGameTest, TheStripIsLaidBelowAndRisesBeforeAnythingRuns) {
    // The count is the sum of both lists, 5 + 5.
    EXPECT_EQ(ground().realNumOfGround, 10);
    app.wait(0.3);
    EXPECT_FALSE(ground().finishMoveGround);
    EXPECT_EQ(scores().Score, 0);
    untilRisen();
    ASSERT_EQ(ground().listGroundForWard.size(), 5u);
    ASSERT_EQ(ground().listGroundBack.size(), 5u);
    EXPECT_FLOAT_EQ(ground().listGroundForWard.back()->position().z, 5);
    EXPECT_FLOAT_EQ(ground().listGroundBack.back()->position().y, ground().firstGround->position().y);
    EXPECT_EQ(obstacles(), 0u) << "the first obstacle waits its delay";
    app.wait(lanes().timeToWaitToCreateObstacle);
    EXPECT_GE(obstacles(), 1u);
    EXPECT_EQ(lanes().listPosition.size(), 6u);
}

TEST_F(RunnerGameTest, AtTheShrinkThresholdTheOutermostTilesGoAndTheReachNarrows) {
    untilRisen();
    EXPECT_EQ(ground().realNumOfGround, 10) << "a score of 0 shrinks nothing";
    scores().Score = 15;
    app.runFrames(1);
    EXPECT_EQ(ground().realNumOfGround, 8);
    EXPECT_EQ(player().reach(), 4);
    // The count falls within the frame, but the tiles are seen to be hidden only some time later.
    app.wait(0.5);
    EXPECT_TRUE(hidden(ground().listGroundForWard.back()));
    EXPECT_TRUE(hidden(ground().listGroundBack.back()));
    EXPECT_FALSE(hidden(ground().listGroundForWard[3]));

    app.wait(GroundManager::guardWait);
    scores().Score = 30;
    app.runFrames(1);
    EXPECT_EQ(ground().realNumOfGround, 6) << "a shrink of a shrunk tile counts again";
    // The second shrink picks the outermost pair again, so the count goes 10, 8, 6 while the
    // fourth tile stays visible.
    EXPECT_FALSE(hidden(ground().listGroundForWard[3]));

    // The count can fall without tiles to match, so a negative one is tried: the reach stops at 0
    // and the key moves the piece nowhere.
    ground().realNumOfGround = -3;
    app.key(engine::Key::Right, 0.5);
    EXPECT_EQ(player().reach(), 0);
    EXPECT_FLOAT_EQ(player().object().position().z, 0) << "a reach below nothing never turns the steering round";
}

TEST_F(RunnerGameTest, EachTurnClearsTheLanesAndQuickensTheGameWhileTheThresholdsGrow) {
    untilRisen();
    app.wait(6);
    ASSERT_GE(obstacles(), 1u);
    const float before = heading();
    scores().Score = 20;
    app.runFrames(1);
    EXPECT_FALSE(CameraController::isCameraRotateFinish);
    EXPECT_TRUE(player().touchDisable);
    app.runFrames(1);
    EXPECT_EQ(obstacles(), 0u) << "pieces on the way vanish";
    // 10 + 2, although no tile was missing before the turn.
    EXPECT_EQ(ground().realNumOfGround, 12) << "the regrow counts the outermost tiles again";
    app.until([] { return !camera().startToRotateCamera; }, "the end of a turn", 3);
    // Adding 360 before the fmod keeps the result from being negative: from 170 to -100 gives -270
    // + 360 = 90.
    const float turned = std::fmod(heading() - before + 360, 360);
    EXPECT_GE(turned, CameraController::rotateAngle);
    // The turn may end a little past rotateAngle, but by less than rotateSpeed / 30.
    EXPECT_LT(turned, CameraController::rotateAngle + camera().rotateSpeed / 30);
    EXPECT_FALSE(player().touchDisable);
    app.wait(camera().timToEnableCheck);

    struct After {
        float pause, speed;
        int shrinkAt, turnAt;
    };
    // One row after each turn: the speeds grow by 1.5 and the thresholds by 15 and 20, while the
    // pause stops at 1. The first turn has been played above, so turn() is called from the second
    // row on.
    const After expected[] = {{2, 5.5f, 30, 40}, {1, 7, 45, 60}, {1, 8.5f, 60, 80}};
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        if (index > 0)
            turn();
        EXPECT_FLOAT_EQ(lanes().timeToWaitToCreateObstacle, expected[index].pause) << index;
        EXPECT_FLOAT_EQ(lanes().speedObstacleMoving, expected[index].speed) << index;
        EXPECT_FLOAT_EQ(lanes().speedItemMoving, expected[index].speed) << index;
        EXPECT_EQ(screen().scoreToScaleGround, expected[index].shrinkAt) << index;
        EXPECT_EQ(screen().scoreToRotateCamera, expected[index].turnAt) << index;
    }
}

TEST_F(RunnerGameTest, AnObstacleEndsTheGameThePieceFallsWhenTheStripIsGoneAndTheButtonsFollow) {
    untilRisen();
    app.wait(4);
    app.takeSounds();
    const int points = scores().Score;
    // Spawned on the piece itself, so the contact comes within three frames instead of after a way
    // down the lane.
    engine::spawn(lanes().arrayObstacles.front(), player().object().position() - engine::Vec3{0, 0.3f, 0});
    app.runFrames(3);
    EXPECT_TRUE(TetroPlayerController::gameOver);
    const std::vector<std::string> heard = app.takeSounds();
    EXPECT_THAT(heard, Contains("runner/hit"));
    EXPECT_THAT(heard, Not(Contains("runner/fall"))) << "not while the strip still holds the piece";
    EXPECT_FLOAT_EQ(lanes().speedObstacleMoving, ObstaclesManager::leavingSpeed);

    // The end comes in stages: the fall sounds within the first second, and the buttons appear
    // during the next.
    app.wait(1);
    EXPECT_THAT(app.takeSounds(), Contains("runner/fall"));
    EXPECT_LT(player().object().position().y, 0) << "it falls";
    EXPECT_FALSE(screen().replayButton->active());
    app.wait(1);
    EXPECT_TRUE(screen().replayButton->active());
    EXPECT_TRUE(screen().unMuteButton->active());
    app.wait(6);
    EXPECT_EQ(scores().Score, points) << "the clock stops";
    EXPECT_EQ(obstacles(), 0u) << "no more come, and those on the way leave";
}

TEST_F(RunnerGameTest, ACoinTouchedIsTakenWithASoundAndASparkle) {
    untilRisen();
    app.takeSounds();
    const int coins = CoinManager::Instance->Coins;
    engine::spawn(lanes().item, player().object().position() - engine::Vec3{0, 0.3f, 0});
    app.runFrames(3);
    EXPECT_EQ(CoinManager::Instance->Coins, coins + 1);
    // The new count is in the settings at once, not only when the game ends.
    EXPECT_EQ(engine::settings().getInt(CoinManager::COINS), coins + 1);
    EXPECT_THAT(app.takeSounds(), Contains("runner/coin"));
    EXPECT_TRUE(engine::findAllByTag("Item").empty());
    EXPECT_NE(engine::findByName("Sparkle"), nullptr);
    EXPECT_FALSE(TetroPlayerController::gameOver);
    app.wait(TetroPlayerController::effectLength + 0.1);
    EXPECT_EQ(engine::findByName("Sparkle"), nullptr);
}

} // namespace
