/*
 * Plays each built-in level's shipped replay in the real scene and checks that the ball ends at
 * the goal, close to where it ended when recorded. The fixture reads the level list and the map
 * for one index; the test spawns that map, names the replay in CommonData, pushes a play state and
 * runs frames until that state has left the top of the stack. A change to a map, or to how the
 * ball moves, can make these tests fail until the replay is recorded anew.
 */
#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/play/replay_controller.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/world/game_world.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"

#include <glm/geometric.hpp>

namespace Marblo {
namespace {

constexpr int kBuiltInLevels = 12;
constexpr int kLongestRun = 60 * 120; ///< Frames.
constexpr float kGoalReach = 1.0f;    ///< From the goal tile's centre, across the ground: ball and flag touch.
constexpr float kDrift = 0.3f;        ///< How far the replayed ball may end from where the recorded one did.

/// Every built-in level ships a replay of its own map that, played back, reaches the goal.
class ShippedReplay : public testing_support::EngineTest, public testing::WithParamInterface<int> {
protected:
    ShippedReplay() {
        // Info lines are needed by the last check, which looks for the absence of a warning;
        // without them it would prove nothing.
        engine::log::setInfoEnabled(true);
        load(scenes::buildBallMaze);
        runFrames(2);
        const LevelDirectory levels = LevelDirectory::FromJson(readTextResource(StringConstants::LevelListResource),
                                                               StringConstants::LevelListResource);
        EXPECT_EQ(levels.levels.size(), kBuiltInLevels);
        // Throws if the list is shorter than the index, so a missing level fails its own test.
        level = levels.levels.at(static_cast<std::size_t>(GetParam()));
        map = LevelMap::FromJson(readTextResource(level.filename), level.filename);
    }
    ~ShippedReplay() override { engine::log::setInfoEnabled(false); }

    // Gives the x and z of the first goal found, as distances are measured across the ground
    // without height.
    engine::Vec2 goal() const {
        for (const MapElement& element : map.elements.Values)
            if (element.type == "Goal")
                return {element.position.x, element.position.z};
        ADD_FAILURE() << map.name << " has no goal";
        return {};
    }

    PremadeLevelEntry level;
    LevelMap map;
};

TEST_P(ShippedReplay, ReadsMatchesItsMapAndPlaysToTheGoal) {
    ASSERT_FALSE(level.replay.empty()) << level.name;
    const ReplayData replay = ReplayController::LoadResource(level.replay);
    EXPECT_EQ(replay.mapId, map.name);
    EXPECT_FALSE(replay.inputData.empty());

    GameWorld& world = *CommonData::gameWorld;
    world.DisposeWorld();
    world.SpawnWorld(map);
    // The hash depends on the spawned world, so it can be compared only after SpawnWorld.
    EXPECT_EQ(replay.mapHash, world.mapHash()) << level.name << " was recorded on another version of its map";
    CommonData::currentReplayData = level.replay;
    StateManager& stack = CommonData::mainGame->stateManager;
    stack.PushState(std::make_unique<Gameplay>(Gameplay::GameplayMode::TestLoop));

    engine::Vec2 lastPlace{-99};
    for (int frame = 0; frame < kLongestRun && dynamic_cast<Gameplay*>(&stack.CurrentState()); ++frame) {
        runFrames(1);
        // Keeps the last place at which a ball existed, since there may be none left in the frame
        // in which the run ends.
        if (const engine::Object* ball = CommonData::mainGame->player.get())
            lastPlace = {ball->position().x, ball->position().z};
    }
    // Tells a finished run from one that was cut off by the frame limit.
    EXPECT_EQ(dynamic_cast<Gameplay*>(&stack.CurrentState()), nullptr) << level.name << " never ended";
    const engine::Vec3 recordedEnd = replay.positionData.back().position;
    EXPECT_LT(glm::distance(lastPlace, goal()), kGoalReach) << level.name << " ended away from the goal";
    EXPECT_LT(glm::distance(lastPlace, {recordedEnd.x, recordedEnd.z}), kDrift) << level.name << " strayed";
    EXPECT_THAT(log.takeLines(), testing::Not(testing::Contains(testing::HasSubstr("Map does not match"))));
}

// The range leaves out its end, giving indices 0 to 11, one test for each level.
INSTANTIATE_TEST_SUITE_P(Rollwright, ShippedReplay, testing::Range(0, kBuiltInLevels));

} // namespace
} // namespace Marblo
