/*
 * Plays the tower game from the menu through to its score table, with a simulated player, with
 * held keys or with nobody steering. Results are read from the settings and from the game's static
 * values, both of which outlast a scene. Several tests therefore check that a new game starts
 * afresh after one that was left, paused or ended in an odd state.
 */
#include "drive/scripted_player.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/tower/tower_game_manager.h"
#include "games/tower/tower_hud.h"
#include "scenes/tower/tower_world.h"
#include "support/journey_test.h"

namespace {

using engine::Vec2;
using games::TowerGameManager;
using games::TowerLayers;

using scenes::tower::ballRadius;
using scenes::tower::wallInside;

/// Keeps leaning one way and turns back at a wall, as someone who cannot aim at each floor's end would play.
class Sweep {
public:
    Vec2 operator()() {
        // Looked up on each call, because the ball comes and goes with the game scene. Without a
        // ball the answer is no lean.
        const engine::Object* ball = engine::findByTag("Player");
        if (!ball)
            return {};
        const float x = ball->position().x;
        // Turns two ball radii short of the wall. Between the two limits the direction stays as it
        // was, which makes the sweep run from side to side.
        if (x > wallInside - 2 * ballRadius)
            direction_ = -1;
        else if (x < -wallInside + 2 * ballRadius)
            direction_ = 1;
        return {direction_, 0};
    }

private:
    float direction_ = 1;
};

class TowerJourney : public testing_support::JourneyTest {
protected:
    /// From the games carousel into a game, past its tutorial.
    void startGame() {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "Tower");
        play("until scene TowerMenu\ntap PlayGame\nuntil scene TowerGame\nwait 0.5");
        // The tutorial is tapped away only if it is on show, so the method also serves for a
        // second game in the same test.
        if (app.shows("Drop through the gaps"))
            play("tap TutorialOk");
    }

    // Valid only while the game scene has a ball, since the result is not checked for null.
    engine::Object& ball() const { return *engine::findByTag("Player"); }
    float points() const { return engine::settings().getFloat(games::TowerKeys::points); }
};

TEST_F(TowerJourney, ASlowPlayerLastsAboutAMinuteAndOneWhoStandsStillReachesTheTable) {
    startWithBoard();
    startGame();
    {
        // The block ends this player once the table is reached, so nobody steers the second game.
        const drive::ScriptedPlayer player(app, Sweep(), drive::slowPlayer);
        app.untilScene(games::TowerKeys::scene);
    }
    // Both values are copied now, because the next game stores its own under the same keys.
    const float slowPoints = points();
    const float slowSeconds = engine::settings().getFloat(games::TowerKeys::time);
    EXPECT_GT(slowPoints, 50);
    EXPECT_GT(slowSeconds, 40);

    play("tap ScoreName\ntype Slow\ntap SaveScore\ntap OK\nuntil scene TowerMenu\ntap PlayGame\nuntil scene TowerGame");
    app.untilScene(games::TowerKeys::scene);
    EXPECT_LT(points(), slowPoints);
    EXPECT_LT(engine::settings().getFloat(games::TowerKeys::time), 20);
}

TEST_F(TowerJourney, ItCanBeLeftPausedOrNotAndPlayedAgainAfresh) {
    startWithKeys();
    startGame();
    play("wait 3\ntap Pause\ntap PauseLeave\nuntil scene MainMenu");
    // Pausing changes the time scale, and one left over would affect the scenes that follow.
    EXPECT_EQ(engine::time().scale(), 1);

    startGame();
    EXPECT_EQ(games::Points::points, 0);
    // The speed may have grown by less than one point's worth, which shows that the first game's
    // speed was not carried over.
    EXPECT_LT(TowerGameManager::speed, TowerGameManager::startingSpeed + games::Points::speedUpPerPoint);
    play("wait 2\ntap Back\nuntil scene MainMenu");
    EXPECT_TRUE(engine::findAllByTag("floor").empty());
}

TEST_F(TowerJourney, TheArrowKeysSteerTheBall) {
    startWithKeys();
    startGame();
    const float start = ball().position().x;
    app.key(engine::Key::Left, 0.3);
    const float left = ball().position().x;
    // Held twice as long as the left key, to make up for the way left and still move the ball
    // right by more than 1.
    app.key(engine::Key::Right, 0.6);
    EXPECT_LT(left, start - 1);
    EXPECT_GT(ball().position().x, left + 1);
}

TEST_F(TowerJourney, ANewGameLetsTheBallLandAgainAfterASuperModeThatNeverEnded) {
    startWithKeys();
    // Sets up what an unfinished super mode leaves behind. The switch sits in the physics world
    // and not in the scene, so only the start of a game can turn it back.
    engine::physics2D().setLayersCollide(TowerLayers::ball, TowerLayers::floors, false);
    startGame();
    EXPECT_TRUE(engine::physics2D().layersCollide(TowerLayers::ball, TowerLayers::floors));
    play("wait 1");
    EXPECT_FALSE(TowerGameManager::ballInAir);
}

} // namespace
