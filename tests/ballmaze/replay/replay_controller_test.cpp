/*
 * Checks that a replay drives the ball, and that ordinary play records one. Most tests ship a
 * small replay as a packaged file, build a ReplayController on it and ask for input at chosen
 * steps; asking also has side effects, since it can move the ball and mark the goal as reached.
 * The controller takes the step from the fixture's play state, which the tests set by hand. The
 * last test instead runs the game through a whole level and inspects the replay it leaves in the
 * world.
 */
#include "ballmaze/model/replay_codec.h"
#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_finished.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/play/replay_controller.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"
#include "engine/physics/body_3d.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"

#include <algorithm>

namespace Marblo {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The game's scene with a ball, and a play state that is not on the stack: only its step counter is read.
class Replaying : public testing_support::EngineTest {
protected:
    Replaying() {
        load(scenes::buildBallMaze);
        runFrames(2);
        CommonData::mainGame->SpawnPlayer();
    }

    /// Puts the replay among the packaged files as "replays/test".
    void ship(const ReplayData& replay) { resources.put("ballmaze/replays/test.replay", ReplayCodec::Write(replay)); }
    PlayerController& ball() { return *CommonData::mainGame->GetPlayerController(); }
    // Sets the step counter before asking, so a test can jump from step 0 straight to step 3
    // without running frames.
    engine::Vec2 askAt(ReplayController& controller, int step) {
        play.fixedUpdateTimestamp = step;
        return controller.GetInputVector();
    }

    Gameplay play{Gameplay::GameplayMode::TestLoop};
};

// The samples lie at steps 0 and 3 and the inputs at 3 and 5, so the steps asked for cover a
// sample alone, both together, neither, an input alone and the time after the last input.
TEST_F(Replaying, ForcesEachSampleAtItsStepThenSteersFromItAndEndsWhenTheInputsRunOut) {
    const PositionDataEntry first{0, {1, 0.5f, 1}, {}, {0, 0, 2}, {0, 1, 0}};
    const PositionDataEntry second{3, {1, 0.5f, 2}, {}, {0, 0, 3}, {}};
    ship(ReplayData("Test", CommonData::gameWorld->mapHash(), {first, second}, {{3, {8, 0}}, {5, {0, -8}}}));
    ReplayController controller("replays/test", &play);
    engine::Object& ballObject = ball().object();

    EXPECT_EQ(askAt(controller, -1), engine::Vec2(0)) << "before play has counted a step";
    EXPECT_EQ(askAt(controller, 0), engine::Vec2(0));
    EXPECT_EQ(ballObject.position(), first.position);
    EXPECT_EQ(ballObject.get<engine::Body3D>()->velocity, engine::Vec3(0, 0, 2));

    // Moving the ball away first shows whether the next question forces it back onto a sample.
    ballObject.setPosition({7, 7, 7});
    EXPECT_EQ(askAt(controller, 3), engine::Vec2(8, 0)) << "a step with both: the state first, then the input";
    EXPECT_EQ(ballObject.position(), second.position);

    ballObject.setPosition({7, 7, 7});
    EXPECT_EQ(askAt(controller, 4), engine::Vec2(8, 0)) << "an input holds until the next change";
    EXPECT_EQ(ballObject.position(), engine::Vec3(7, 7, 7)) << "no sample at this step";
    EXPECT_EQ(askAt(controller, 5), engine::Vec2(0, -8));
    EXPECT_FALSE(ball().ReachedGoal());
    // Step 5 uses the last input without ending the run. Step 6 ends it, yet still returns the
    // input that was held.
    EXPECT_EQ(askAt(controller, 6), engine::Vec2(0, -8));
    EXPECT_TRUE(ball().ReachedGoal()) << "past the last input the run is over";
}

TEST_F(Replaying, AReplayWithoutInputsEndsTheRunAtTheFirstStep) {
    ship(ReplayData("Test", CommonData::gameWorld->mapHash(), {}, {}));
    ReplayController controller("replays/test", &play);
    askAt(controller, 0);
    EXPECT_TRUE(ball().ReachedGoal());
}

TEST_F(Replaying, AReplayOfAnotherMapWarnsWithBothHashesAndPlaysOn) {
    // Must be on before the controller is built, because the warning is looked for in the lines
    // logged by the constructor.
    engine::log::setInfoEnabled(true);
    const std::int32_t mapHash = CommonData::gameWorld->mapHash();
    ship(ReplayData("Test", -42, {}, {{0, {8, 8}}}));
    ReplayController controller("replays/test", &play);
    EXPECT_THAT(log.takeLines(),
                Contains("Warning:  Map does not match playback data!\nReplay: -42\nMap:" + std::to_string(mapHash)));
    EXPECT_EQ(askAt(controller, 0), engine::Vec2(8, 8));
    engine::log::setInfoEnabled(false);
}

TEST_F(Replaying, AMissingOrDamagedReplayIsAnErrorAndEndsTheRunAtOnce) {
    // No bytes stand for a missing file, and "junk" for one that is there but cannot be read.
    for (const std::optional<std::string>& bytes : {std::optional<std::string>(), std::optional<std::string>("junk")}) {
        resources.put("ballmaze/replays/test.replay", bytes);
        // The ball of the previous pass has already reached the goal, so the next pass needs a new
        // one for its check to mean anything.
        CommonData::mainGame->DestroyPlayer();
        CommonData::mainGame->SpawnPlayer();
        ReplayController controller("replays/test", &play);
        EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("replays/test"))) << bytes.value_or("missing");
        EXPECT_EQ(askAt(controller, 0), engine::Vec2(0));
        EXPECT_TRUE(ball().ReachedGoal()) << bytes.value_or("missing");
    }
}

TEST_F(Replaying, AControllerWhosePlayStateHasGoneStopsFollowingIt) {
    ship(ReplayData("Test", CommonData::gameWorld->mapHash(), {{0, {1, 0.5f, 1}, {}, {}, {}}}, {{0, {8, 0}}}));
    auto gone = std::make_unique<Gameplay>();
    ReplayController controller("replays/test", gone.get());
    // The controller still holds on to a play state that no longer exists. It must then give zero
    // input, apply neither the sample nor the input of step 0, and leave the run open.
    gone.reset();
    ball().object().setPosition({7, 7, 7});
    EXPECT_EQ(controller.GetInputVector(), engine::Vec2(0));
    EXPECT_EQ(ball().object().position(), engine::Vec3(7, 7, 7));
    EXPECT_FALSE(ball().ReachedGoal());
}

TEST_F(Replaying, RecordedPlayKeepsTheRunFromTheBallsSpawnToTheGoal) {
    GameWorld& world = *CommonData::gameWorld;
    world.DisposeWorld();
    // The map is spawned before play is pushed, because the recorded hash is later compared with
    // that of this world.
    world.SpawnWorld(LevelMap::FromJson(readTextResource("levels/level01"), "level01"));
    const ReplayData shipped = ReplayController::LoadResource("replays/level01");
    // Names the replay that steers the ball during the run, so it is set before the play state is
    // created.
    CommonData::currentReplayData = "replays/level01";
    StateManager& stack = CommonData::mainGame->stateManager;
    stack.PushState(std::make_unique<Gameplay>());
    dynamic_cast<Gameplay&>(stack.CurrentState()).EnableRecording();
    // Allows at most 3600 frames, so a ball that never arrives fails the assertion below instead
    // of hanging the test.
    for (int frame = 0; frame < 60 * 60 && !dynamic_cast<LevelFinished*>(&stack.CurrentState()); ++frame)
        runFrames(1);
    ASSERT_NE(dynamic_cast<LevelFinished*>(&stack.CurrentState()), nullptr);

    ASSERT_TRUE(world.PreviousReplayData);
    const ReplayData& run = *world.PreviousReplayData;
    EXPECT_EQ(run.mapId, "First Roll");
    EXPECT_EQ(run.mapHash, world.mapHash());
    ASSERT_FALSE(run.positionData.empty());
    for (std::size_t i = 0; i < run.positionData.size(); ++i)
        ASSERT_EQ(run.positionData[i].timestamp, 3 * static_cast<int>(i)) << "every third step from the spawn on";
    ASSERT_FALSE(run.inputData.empty());
    // Recorded steering is compared by value and not by step: it must be among the inputs of the
    // shipped replay, whatever the step it was recorded at.
    for (const InputDataEntry& input : run.inputData)
        ASSERT_TRUE(std::ranges::any_of(
            shipped.inputData,
            [&](const InputDataEntry& played) { return played.playerInputVector == input.playerInputVector; }))
            << "the steering recorded at step " << input.timestamp << " was never played";
    // This setting is shared beyond the fixture, so it is emptied for whatever runs next.
    CommonData::currentReplayData.clear();
}

} // namespace
} // namespace Marblo
