/*
 * Checks the rules of the catching game at two levels: plain functions are called with chosen
 * values, and whole games are played by script on a simulated board. The game's state lies largely
 * in statics and in the singletons for the manager, the level and the timer, which the tests read
 * and change directly between stretches of play. A scene has to be open before a singleton is
 * used, so the played tests begin with openGame or a setting that it should pick up.
 */
#include "drive/scripted_radio.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "games/catch/catch_items.h"
#include "games/catch/egg_game_manager.h"
#include "games/catch/egg_player_control.h"
#include "games/catch/egg_scoring.h"
#include "support/journey_test.h"

#include <cmath>

namespace {

using engine::settings;
using namespace games::catcher;

TEST(CatchClock, ShowsMinutesAndSecondsAndNeverANegativeTime) {
    // Fractions are cut and not rounded, so 29.98 still shows 29 seconds.
    const std::pair<float, const char*> cases[] = {{30, "00:30"}, {29.98f, "00:29"}, {8.5f, "00:08"},
                                                   {65, "01:05"}, {0.4f, "00:00"},   {-3, "00:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(EggTimer::format(seconds), shown) << seconds;
}

TEST(CatchMagnet, PullsTowardsTheCharacterWithAForceThatStaysFinite) {
    EXPECT_LT(Coin::pull(1, 1, {2, 5}), 0);
    EXPECT_GT(Coin::pull(1, 1, {-2, 5}), 0);
    EXPECT_FLOAT_EQ(Coin::pull(1, 1, {0, 2}), 2.0f / 4 * EggGameManager::magnetPower);
    // Squaring 1e-20 gives about 1e-40, and dividing by that overflows a float. At and near zero
    // the force must therefore stay bounded, here by twice magnetPower.
    for (const engine::Vec2& offset : {engine::Vec2{0, 0}, engine::Vec2{1e-20f, 0}, engine::Vec2{0, 1e-3f}}) {
        const float force = Coin::pull(1, 1, offset);
        EXPECT_TRUE(std::isfinite(force));
        EXPECT_LE(std::abs(force), 2 * EggGameManager::magnetPower);
    }
}

TEST(CatchDifficulty, OnlyEasyAndHardChangeTheSize) {
    // The words match exactly: "Easy" with a capital, a number and an empty text all give the
    // medium size.
    const std::pair<const char*, float> cases[] = {{"easy", 1.5f}, {"hard", 0.5f}, {"medium", 1},
                                                   {"", 1},        {"Easy", 1},    {"2", 1}};
    for (const auto& [stored, size] : cases)
        EXPECT_EQ(playerDifficulty::sizeFor(stored, 1.5f, 1, 0.5f), size) << stored;
}

class CatchGameTest : public testing_support::JourneyTest {
protected:
    CatchGameTest() { startWithBoard(); }

    void openGame() {
        EggGameManager::seenTutorialDialog = true;
        app.open("EggGame");
    }

    static std::size_t falling(const char* tag) { return engine::findAllByTag(tag).size(); }
};

TEST_F(CatchGameTest, LevelsSpeedUpTheCoinsButTheIntervalsStopAtTheirFloors) {
    openGame();
    EggGameManager& game = *EggGameManager::instance;
    const float coins[] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f};
    for (const float interval : coins) {
        EXPECT_NEAR(game.coinPopulate, interval, 1e-5f);
        // A level takes one catch more than goalPoints, and the five rounds end on level 6 with no
        // points left over.
        for (int catches = 0; catches < EggPoints::goalPoints + 1; ++catches)
            EggPoints::addPoint();
    }
    EXPECT_EQ(Level::instance->level, 6);
    EXPECT_EQ(settings().getInt("currentLevel"), 6);
    EXPECT_EQ(EggPoints::points, 0);
    // One more step of 0.2 down from 1.2 ends within 0.01 below 1, and the 34 levels that follow
    // must leave it there.
    EXPECT_LT(game.coinPopulate, 1);
    EXPECT_GT(game.coinPopulate, 0.99f);
    EXPECT_NEAR(EggGameManager::gravityScale, 0.6f, 1e-5f);

    for (int level = 6; level < 40; ++level)
        game.nextLevel();
    EXPECT_LT(game.coinPopulate, 1);
    EXPECT_GT(game.coinPopulate, 0.99f);
    EXPECT_NEAR(game.weightPopulate, 4.8f, 1e-3f);
}

TEST_F(CatchGameTest, TheRocketStopsTheCoinsAndTakesTheCharacterUpALevelOnce) {
    openGame();
    const engine::Vec3 start = engine::findByTag("MainCamera")->position();
    EggGameManager::instance->showRocket();
    EXPECT_TRUE(EggGameManager::pause);
    play("wait 3");
    EXPECT_EQ(falling("PickUp"), 0);
    EXPECT_LT(engine::findByTag("MainCamera")->position().x, start.x - 5) << "the camera has gone to the rocket";

    // The swings to and fro give the character more than one chance to meet the rocket, yet the
    // level must read 2 and no more.
    play("tilt -20 0\nwait 2\ntilt 20 0\nwait 1\ntilt -20 0\nwait 1");
    EXPECT_EQ(Level::instance->level, 2);
}

TEST_F(CatchGameTest, ANewGameSpawnsAgainAfterOneThatEndedOnTheWayToTheRocket) {
    openGame();
    EggGameManager::instance->showRocket();
    play("wait 3");
    EXPECT_EQ(falling("PickUp"), 0);

    openGame();
    // The flag is static and outlives the scene, so opening the game again has to clear it.
    EXPECT_FALSE(EggGameManager::finishedLevel1);
    play("wait 3");
    EXPECT_GT(falling("PickUp"), 0);
    // Enough time that the clock cannot end the game during the wait.
    EggTimer::instance->timer = 1000;
    play("wait 20");
    EXPECT_GT(falling("Hat"), 0) << "the magnet timer brings a magnet";
}

TEST_F(CatchGameTest, AWeightStunsTheCharacterWhateverTheTiltAndCostsFiveSeconds) {
    openGame();
    engine::Object& player = *engine::findByTag("Player");
    const float before = EggTimer::instance->timer;
    // Just above the character, so that the weight strikes almost at once.
    engine::spawn(EggGameManager::instance->weight, player.position() + engine::Vec3{0, 0.3f, -2});
    play("wait 0.1\ntilt 20 0\nwait 1");
    EXPECT_TRUE(EggGameManager::gotHit);
    EXPECT_NEAR(player.position().x, 0, 1e-3f);
    // The two waits take 1.1 seconds of play, on top of the five lost.
    EXPECT_NEAR(EggTimer::instance->timer, before - 5 - 1.1f, 0.05f);
    EXPECT_EQ(falling("Damager"), 0) << "it has burst";

    // The tilt of 20 is still held, so the character moves off as soon as the stun ends.
    play("wait 1.2");
    EXPECT_FALSE(EggGameManager::gotHit);
    EXPECT_GT(player.position().x, 1);
}

TEST_F(CatchGameTest, AMissWithLittleTimeLeftEndsTheGameAtOnce) {
    openGame();
    // Four seconds outlast the wait of half a second, so it is the miss that ends the game and not
    // the clock.
    EggTimer::instance->timer = 4;
    engine::Object& coin = engine::spawn(EggGameManager::instance->coins.front(), {-7, -3.5f, -1});
    coin.require<engine::Body2D>().velocity = {0, -5};
    play("wait 0.5");
    EXPECT_EQ(scene(), "EggHighScore");
    EXPECT_TRUE(app.shows("New high score"));
}

TEST_F(CatchGameTest, WithoutAStoredDifficultyTheCharacterHasTheMediumSize) {
    // The key holds a number here, not one of the words that sizeFor knows.
    settings().setInt("difficulty", 2);
    openGame();
    const engine::Object& player = *engine::findByTag("Player");
    EXPECT_EQ(player.localScale().y, player.require<playerDifficulty>().mediumSize);
}

} // namespace
