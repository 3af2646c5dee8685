/*
 * Checks what a recorder takes from a running game: the ball's place and motion, the steering
 * input and the hash of the world's map. A map holding only a start tile is spawned and play
 * begins, then the ball gets known velocities and a controller with a fixed answer. What the
 * recorder stores can thus be compared exactly.
 */
#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/gameplay_recorder.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"

namespace Marblo {
namespace {

class SteadySteering : public BasePlayerController {
public:
    // Unequal numbers of opposite sign, so swapped axes or a lost sign would show.
    engine::Vec2 GetInputVector() override { return {8, -2}; }
};

class RecordingPlay : public testing_support::EngineTest {};

TEST_F(RecordingPlay, TakesTheBallsBodyAndInputAndTheWorldsHash) {
    load(scenes::buildBallMaze);
    runFrames(2);
    LevelMap map;
    MapElement start;
    start.type = "Start";
    map.elements.Add(start.GetStringKey(), start);
    CommonData::gameWorld->SpawnWorld(map);
    CommonData::mainGame->stateManager.PushState(std::make_unique<Gameplay>());
    // Lets play get going, as the ball is dereferenced on the next line.
    runSeconds(0.1);
    PlayerController& ball = *CommonData::mainGame->GetPlayerController();
    ball.inputController = std::make_unique<SteadySteering>();
    auto& body = ball.object().require<engine::Body3D>();
    // No frame runs between here and the recorder's update, so the physics can't change these
    // values before they are read.
    body.velocity = {1, 0, -0.5f};
    body.angularVelocity = {0, 2, 0};

    GameplayRecorder recorder("Hof", 3);
    recorder.Update(ball, 0);
    ASSERT_EQ(recorder.positionData.size(), 1);
    // Refers into the recorder's own list, so it is used only before the next update, which might
    // add to that list.
    const PositionDataEntry& sample = recorder.positionData[0];
    EXPECT_EQ(sample.position, SerializableVector3(ball.object().position()));
    EXPECT_EQ(sample.rotation, SerializableQuaternion(ball.object().rotation()));
    EXPECT_EQ(sample.velocity, SerializableVector3(1, 0, -0.5f));
    EXPECT_EQ(sample.angularVelocity, SerializableVector3(0, 2, 0));
    ASSERT_EQ(recorder.inputData.size(), 1);
    EXPECT_EQ(recorder.inputData[0].playerInputVector, SerializableVector2(8, -2));

    // One step after the first sample is too soon for another, so both lists keep their single
    // entry.
    recorder.Update(ball, 1);
    EXPECT_EQ(recorder.positionData.size(), 1);
    EXPECT_EQ(recorder.inputData.size(), 1);
    EXPECT_EQ(recorder.CreateReplayData().mapHash, CommonData::gameWorld->mapHash());
}

} // namespace
} // namespace Marblo
