/*
 * Checks the tower game's scroll speed, falls, making of floors, ceiling, super food and colour
 * cycle. Speeds, air state, last floor and points are static and shared with the running scene, so
 * tests set or read them before acting. Where exact steps matter, time is stopped and the tests
 * call onStep() or makeFloor() themselves; tests of landings, touches and timers let time run.
 */
#include "engine/graphics/sprite.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/tower/rgb_script.h"
#include "games/tower/tower_background.h"
#include "games/tower/tower_game_manager.h"
#include "games/tower/tower_hud.h"
#include "games/tower/tower_pieces.h"
#include "support/journey_test.h"

namespace {

using engine::Object;
using games::TowerGameManager;
using games::TowerLayers;

/// A game past its tutorial, with time stopped so that each step is the test's own.
class TowerTest : public testing_support::JourneyTest {
protected:
    TowerTest() {
        startWithKeys();
        TowerGameManager::seenTutorialDialog = true;
        app.open("TowerGame");
        manager = *engine::find<TowerGameManager>();
        ball = manager->ball;
    }

    void stopTime() { engine::time().setScale(0); }
    void steps(int count) {
        for (int step = 0; step < count; ++step)
            manager->onStep();
    }
    /// Where nothing lies under it, so that a fall never lands.
    void lift() { ball->setPosition({0, -40, 0}); }

    engine::Handle<TowerGameManager> manager;
    engine::Handle<Object> ball;
};

TEST_F(TowerTest, TheBaseScrollGrowsWithEachStepAndEachPoint) {
    stopTime();
    // Out of the air tempspeed follows speed, but in a fall it grows by itself, so the air state
    // is fixed first.
    TowerGameManager::ballInAir = false;
    TowerGameManager::speed = TowerGameManager::startingSpeed;
    steps(500);
    for (int point = 0; point < 3; ++point)
        games::Points::AddPoint();
    EXPECT_NEAR(TowerGameManager::speed, 0.02 + 0.0001 * 3 + 0.000003 * 500, 1e-6);
    // tempspeed takes over speed before the step adds its own 0.000003, so 500 steps are expected
    // here, not 501: 0.02 + 0.0003 + 0.0015 = 0.0218.
    steps(1);
    EXPECT_NEAR(TowerGameManager::tempspeed, 0.02 + 0.0001 * 3 + 0.000003 * 500, 1e-6);
}

TEST_F(TowerTest, AFallSpeedsTheFloorsUpToTheirLimitAndEndsOnAFloorWithoutAThrow) {
    stopTime();
    lift();
    TowerGameManager::ballInAir = true;
    TowerGameManager::tempspeed = TowerGameManager::speed = TowerGameManager::startingSpeed;
    steps(10);
    // A fall adds 0.01 a step: 0.02 + 10 * 0.01 = 0.12.
    EXPECT_NEAR(TowerGameManager::tempspeed, 0.12f, 1e-5);
    steps(50);
    // The growth stops once MaxSpeed is reached or passed, so the final value may lie slightly
    // above it.
    EXPECT_GE(TowerGameManager::tempspeed, TowerGameManager::MaxSpeed);
    const float most = TowerGameManager::tempspeed;
    steps(5);
    EXPECT_FLOAT_EQ(TowerGameManager::tempspeed, most);

    // Over a floor a little way down, the fall stops where the floor meets the ball.
    Object& floor = *engine::findByTag("floor");
    const engine::Vec3 under = floor.position();
    // Ball and floor touch with their centres 0.25 + 0.4 apart, which leaves a gap of 0.05. The
    // next step cuts tempspeed to that gap, so the fall does not go through the floor.
    ball->setPosition({under.x, under.y + 0.25f + 0.4f + 0.05f, 0});
    steps(1);
    EXPECT_NEAR(TowerGameManager::tempspeed, 0.05f, 1e-4);

    engine::time().setScale(1);
    const float before = ball->position().y;
    app.until([] { return !TowerGameManager::ballInAir; }, "the landing", 2);
    EXPECT_LT(ball->position().y - before, 0.05f);
}

TEST_F(TowerTest, NewFloorsGoBelowTheLastOrStartAgainWhenItHasGoneAndStopAtTen) {
    stopTime();
    const float last = TowerGameManager::lastFloor->position().y;
    const std::size_t before = engine::findAllByTag("floor").size();
    manager->makeFloor();
    EXPECT_FLOAT_EQ(TowerGameManager::lastFloor->position().y, last - 2);

    // Stands for a last floor that has been destroyed. The next one then goes to a fixed height
    // instead of 2 below.
    TowerGameManager::lastFloor = {};
    manager->makeFloor();
    EXPECT_FLOAT_EQ(TowerGameManager::lastFloor->position().y, TowerGameManager::lostFloorHeight);

    // Calls made with ten floors standing add nothing, so the count stops there.
    for (int more = 0; more < 10; ++more)
        manager->makeFloor();
    EXPECT_GT(engine::findAllByTag("floor").size(), before);
    EXPECT_EQ(engine::findAllByTag("floor").size(), static_cast<std::size_t>(TowerGameManager::maxFloors));
}

TEST_F(TowerTest, AFloorLeavingAtTheTopCountsAmongTheTenSoNoneIsMadeInItsPlace) {
    stopTime();
    while (engine::findAllByTag("floor").size() < static_cast<std::size_t>(TowerGameManager::maxFloors))
        manager->makeFloor();
    const int points = games::Points::points;
    Object& leaving = *engine::findAllByTag("floor").front();
    // The leaving floor still counts while the ceiling handles it, so ten are found and no new one
    // is made. After the frame it is gone and nine are left.
    engine::find<games::Ceiling>()->onTriggerEnter(leaving.require<engine::Collider2D>());
    app.runFrames(1);
    EXPECT_EQ(games::Points::points, points + 1);
    EXPECT_EQ(engine::findAllByTag("floor").size(), static_cast<std::size_t>(TowerGameManager::maxFloors - 1));
}

TEST_F(TowerTest, ANewFloorTakesHalfTheCycleColourAndHalfWhite) {
    stopTime();
    games::RGBscript::i = 3;
    manager->makeFloor();
    // Half of red plus half of white: 0.5 * 1 + 0.5 = 1 and 0.5 * 0 + 0.5 = 0.5.
    EXPECT_EQ(TowerGameManager::lastFloor->require<engine::Sprite>().color, (engine::Color{1, 0.5f, 0.5f, 1}));
}

TEST_F(TowerTest, TheSuperFoodLetsTheBallFallThroughForAMomentEvenIfItsFloorLeaves) {
    Object& floor = *engine::findByTag("floor");
    Object& food = engine::spawn(manager->foodTemplate, floor, {});
    food.setPosition(ball->position());
    app.runFrames(2);
    EXPECT_TRUE(manager->isSuperMode);
    EXPECT_FALSE(engine::physics2D().layersCollide(TowerLayers::ball, TowerLayers::floors));

    // The food was spawned on this floor, yet the end of super mode must not hang on either of
    // them, or the ball would go on falling through floors.
    floor.destroy();
    app.wait(0.4);
    EXPECT_FALSE(manager->isSuperMode);
    EXPECT_TRUE(engine::physics2D().layersCollide(TowerLayers::ball, TowerLayers::floors));
    EXPECT_EQ(engine::findByTag("PickUp"), nullptr);
}

TEST_F(TowerTest, TheCeilingRemovesAnUntouchedFoodAndPutsTheBackdropTileThatReachesItUnderTheOther) {
    const float ceiling = engine::findByName("Ceiling")->position().y;
    Object& food = engine::spawn(manager->foodTemplate, {-8, ceiling - 2, 0});
    app.runFrames(1);
    food.setPosition({-8, ceiling, 0});
    const auto tiles = engine::findAllByTag("Respawn");
    ASSERT_EQ(tiles.size(), 2u);
    Object& upper = tiles[0]->position().y > tiles[1]->position().y ? *tiles[0] : *tiles[1];
    Object& lower = &upper == tiles[0] ? *tiles[1] : *tiles[0];
    lower.move({0, 0.8f, 0});
    app.runFrames(2);
    EXPECT_EQ(engine::findByTag("PickUp"), nullptr);
    // The upper tile is placed by where the lower one stands now, so the 0.8 that the lower was
    // moved counts as well.
    EXPECT_NEAR(upper.position().y, lower.position().y - games::attachToBottom::tileHeight, 1e-3);
}

TEST_F(TowerTest, TheColoursBlendInTwentySecondsAndComeRoundAfterTheLast) {
    auto& cycle = *engine::find<games::RGBscript>();
    cycle.t = 0;
    cycle.advance(10);
    EXPECT_NEAR(games::RGBscript::currentColor.r, 0.5f, 1e-5);
    EXPECT_NEAR(games::RGBscript::currentColor.b, 1, 1e-5);
    // 10 + 10.1 passes the twenty seconds, so the index moves on. The loop adds lastIndex - 1
    // blends, which makes lastIndex in all, and the index is back at 0.
    cycle.advance(10.1f);
    EXPECT_EQ(games::RGBscript::i, 1);
    for (int blend = 1; blend < games::RGBscript::lastIndex; ++blend)
        cycle.advance(20.1f);
    EXPECT_EQ(games::RGBscript::i, 0);
}

using TowerMenuTest = testing_support::JourneyTest;

TEST_F(TowerMenuTest, OpenedFromTheMenuTheTableOnlyShows) {
    startWithKeys();
    engine::settings().setFloat(games::TowerKeys::points, 12);
    play("open TowerMenu\ntap HighScores\nuntil scene TowerHighScore");
    // Coming from the menu sets the time to -1, and the 12 points left in the settings are not
    // announced as a new result.
    EXPECT_FLOAT_EQ(engine::settings().getFloat(games::TowerKeys::time), -1);
    EXPECT_FALSE(app.shows("New high score"));
    play("tap OK\nuntil scene TowerMenu");
}

} // namespace
