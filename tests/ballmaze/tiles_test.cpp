/*
 * Runs the real scene with small maps made in the test and checks what tiles do to the ball. A
 * test calls play with its tiles, which spawns the map and starts the game, then sets the ball on
 * a cell with putBall and runs a few frames so that contacts can take effect. Tiles keep state
 * such as cooldowns, raised spikes or breakage, and several tests call ResetMap to see it
 * restored. World, game and ball are reached through CommonData, so play has to come first.
 */
#include "ballmaze/play/gameplay.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/breakable_tile.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/mine_tile.h"
#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/switch_tiles.h"
#include "ballmaze/world/teleport_tile.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"

namespace Marblo {
namespace {

struct Placed {
    const char* type = "";
    int x = 0, z = 0;
    int orientation = 0;
};

/// A few tiles in a row, with the ball in play on them.
class Tiles : public testing_support::EngineTest {
protected:
    void play(std::initializer_list<Placed> tiles) {
        load(scenes::buildBallMaze);
        runFrames(2);
        LevelMap map;
        // The start lies at z = -3, away from the cells that most tests use, so the ball does not
        // touch their tiles before it is put there.
        map.elements.Add("start", element({"Start", 0, -3}));
        for (const Placed& tile : tiles)
            map.elements.Add(element(tile).GetStringKey(), element(tile));
        world().SpawnWorld(map);
        game().stateManager.PushState(std::make_unique<Gameplay>());
        runSeconds(0.1);
        ASSERT_TRUE(game().player);
        // Without a board the tilt is not level; the tests push the ball themselves.
        ball().inputController = std::make_unique<BasePlayerController>();
    }
    static MapElement element(const Placed& tile) {
        MapElement made;
        made.type = tile.type;
        made.position = {static_cast<float>(tile.x), 0, static_cast<float>(tile.z)};
        made.orientation = tile.orientation;
        return made;
    }
    static MainGame& game() { return *CommonData::mainGame; }
    static GameWorld& world() { return *CommonData::gameWorld; }
    // Looked up anew at each call, so it also finds the new ball after a death. A reference kept
    // by a test would not survive that.
    static PlayerController& ball() { return *game().GetPlayerController(); }
    static engine::Body3D& body() { return ball().object().require<engine::Body3D>(); }
    /// Puts the ball at rest on the cell.
    void putBall(float x, float z) {
        // Half a unit up is the ball's radius, so it rests on the ground at height 0.
        ball().object().setPosition({x, 0.5f, z});
        // Without this the ball would carry its speed from the previous cell into the next
        // measurement.
        body().velocity = {};
        body().angularVelocity = {};
        runFrames(1);
    }
    template <class Tile>
    Tile& tileAt(int x, int z) {
        return world().ElementAtPosition(x, z)->require<Tile>();
    }
};

TEST_F(Tiles, TwoBoostersUnderTheBallPushItOnce) {
    play({{"Booster", 0, 0, 1}, {"Booster", 1, 0, 1}, {"Floor", 0, 4}, {"Floor", 6, 4}});
    putBall(0, 0);
    runSeconds(0.2);
    const float one = body().velocity.x;
    // At 0.5 the ball stands on the edge between cells 0 and 1 and touches both boosters.
    putBall(0.5f, 0);
    runSeconds(0.2);
    EXPECT_GT(one, 1);
    // Doubled, it would be twice as fast; the joint under the ball only costs it a little.
    EXPECT_NEAR(body().velocity.x, one, one * 0.25f);
}

TEST_F(Tiles, SandSlowsUntilTheBallLeavesIt) {
    play({{"Sand", 0, 0}, {"Floor", 3, 0}});
    // Read while the ball is still at the start, before any sand has changed it. The last check
    // expects exactly this value back.
    const float own = body().drag;
    putBall(0, 0);
    runFrames(3);
    EXPECT_EQ(body().drag, 5);
    putBall(3, 0);
    runFrames(3);
    EXPECT_EQ(body().drag, own);
}

TEST_F(Tiles, ASpringThrowsTheBallUp) {
    play({{"Jump", 0, 0}});
    putBall(0, 0);
    runFrames(2);
    EXPECT_GT(body().velocity.y, 2);
}

TEST_F(Tiles, AMineArmsWhenTheBallLeavesAndHurtsItNearby) {
    play({{"Mine", 0, 0}, {"Floor", 1, 0}});
    auto& mine = tileAt<MineTile>(0, 0);
    putBall(0, 0);
    runFrames(3);
    // Resting on the mine does not start the countdown; leaving it does.
    EXPECT_EQ(mine.Cooldown, 0);
    putBall(1, 0);
    runFrames(3);
    EXPECT_GT(mine.Cooldown, 0);
    runSeconds(0.6);
    // One of three hit points is lost although the ball has left the tile, as the next cell is
    // still within reach.
    EXPECT_EQ(ball().HitPoints, 2);
    EXPECT_FALSE(mine.Mine->activeSelf());
    world().ResetMap();
    EXPECT_EQ(mine.Cooldown, 0);
    EXPECT_TRUE(mine.Mine->activeSelf());
}

TEST_F(Tiles, ASwitchLowersSpikesOnceAndTheResetRaisesThem) {
    play({{"Switch", 0, 0}, {"SpikesUp", 3, 0}, {"Floor", 1, 0}});
    auto& spikes = tileAt<SwitchableSpikesTile>(3, 0);
    EXPECT_TRUE(spikes.SpikesActive);
    putBall(0, 0);
    runFrames(3);
    EXPECT_FALSE(spikes.SpikesActive);
    EXPECT_FALSE(spikes.SpikesCollider->enabled());
    putBall(1, 0);
    runFrames(3);
    // If the release toggled as well, the spikes would be up again here.
    EXPECT_FALSE(spikes.SpikesActive) << "releasing toggles nothing";
    world().ResetMap();
    EXPECT_TRUE(spikes.SpikesActive);
}

TEST_F(Tiles, RaisedSpikesHurtAndLoweredOnesDoNot) {
    play({{"SpikesUp", 0, 0}, {"SpikesDown", 3, 0}});
    // The lowered spikes come first, while the ball still has its three hit points; the raised
    // ones then take one.
    putBall(3, 0);
    runFrames(3);
    EXPECT_EQ(ball().HitPoints, 3);
    putBall(0, 0);
    runFrames(3);
    EXPECT_EQ(ball().HitPoints, 2);
}

TEST_F(Tiles, TeleportsOfOneKeySendTheBallRoundInTheOrderTheyWereMade) {
    play({{"Teleport1", 0, 0}, {"Teleport1", 3, 0}, {"Teleport1", 6, 0}, {"Teleport2", 9, 0}});
    // The tile at 6 is the third and last of its key, so the next in turn is the first, at 0.
    putBall(6, 0);
    runFrames(2);
    EXPECT_NEAR(ball().object().position().x, 0, 0.1f);
    EXPECT_GT(tileAt<TeleportTile>(6, 0).Cooldown, 0);
    // The tile of arrival hides its marker as well, and the ball stays there instead of being sent
    // on to 3.
    EXPECT_FALSE(tileAt<TeleportTile>(0, 0).HideOnCooldown->activeSelf());
    putBall(9, 0);
    runFrames(2);
    EXPECT_NEAR(ball().object().position().x, 9, 0.1f) << "a key with one tile does nothing";
    world().ResetMap();
    EXPECT_EQ(tileAt<TeleportTile>(6, 0).Cooldown, 0);
}

TEST_F(Tiles, ABreakableTileGivesWayOnceAndTheResetMendsIt) {
    play({{"Breakable", 0, 0}});
    auto& tile = tileAt<BreakableTile>(0, 0);
    putBall(0, 0);
    runSeconds(0.2);
    putBall(0, 0);
    runSeconds(1);
    EXPECT_TRUE(tile.IsBroken);
    // A tile may have several colliders in its children, and one left enabled would still hold the
    // ball.
    for (const engine::Collider3D* collider : tile.object().getAllInChildren<engine::Collider3D>())
        EXPECT_FALSE(collider->enabled());
    world().ResetMap();
    EXPECT_FALSE(tile.IsBroken);
    for (const engine::Collider3D* collider : tile.object().getAllInChildren<engine::Collider3D>())
        EXPECT_TRUE(collider->enabled());
}

TEST_F(Tiles, TheBallRollsOverJointsWithoutABumpAndNeverThroughAWall) {
    play({{"Floor", 1, -3},
          {"Floor", 2, -3},
          {"Booster", 3, -3, 1},
          {"Booster", 4, -3, 1},
          {"Floor", 5, -3},
          {"Floor", 6, -3},
          {"Wall", 7, -4},
          {"Wall", 7, -3},
          {"Wall", 7, -2}});
    runSeconds(0.5);
    // Contacts are soft: a fast ball may press a little into the wall, never half its radius.
    constexpr float wallFace = 7 - 0.21f, radius = 0.5f, give = radius / 2;
    float fastest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // The push is repeated each frame, so the ball is still pressed against the wall at the
        // end.
        body().addForce({3, 0, 0});
        runFrames(1);
        const engine::Vec3 at = ball().object().position();
        // The highest speed is kept because the wall has stopped the ball by the time it is
        // checked.
        fastest = std::max(fastest, body().velocity.x);
        // The wall's face is at 7 - 0.21 = 6.79, so the centre should rest at 6.29 and may press
        // in as far as 6.54.
        ASSERT_LT(at.x, wallFace - radius + give) << "frame " << frame;
        // The height is checked up to 5.79, half a unit before contact, so that a jolt from the
        // wall is not taken for a bump in the floor.
        if (at.x < wallFace - 2 * radius) {
            ASSERT_NEAR(at.y, 0.5f, 0.02f) << "a bump at " << at.x;
        }
    }
    EXPECT_GT(fastest, 5) << "the boosters sped it up";
    EXPECT_NEAR(ball().object().position().x, wallFace - radius, 0.05f) << "it rests against the wall";
}

TEST_F(Tiles, TheBallStartsAboveTheStartAndDiesBelowTheMap) {
    play({{"Goal", 3, 0}});
    EXPECT_NEAR(ball().object().position().z, -3, 0.1f);
    // The handle turns empty when its object is destroyed, which shows that the ball was replaced
    // and not merely moved back.
    engine::Handle<engine::Object> first = game().player;
    ball().object().setPosition({20, -11, 20});
    runFrames(2);
    EXPECT_TRUE(ball().IsProcessingDeath);
    runSeconds(1.2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(game().player);
    // The new ball starts with full hit points.
    EXPECT_EQ(ball().HitPoints, 3);
    putBall(3, 0);
    runFrames(3);
    EXPECT_TRUE(ball().ReachedGoal());
}

} // namespace
} // namespace Marblo
