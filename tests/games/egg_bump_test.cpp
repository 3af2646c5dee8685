/*
 * Checks the egg game's bar, clock, levels and lives, first through plain functions and then in
 * the opened scene. The scene tests call relocateEgg in place of a real bump and move the ball by
 * hand, so that points and lives change at known moments. Points, lives and the level are statics,
 * while the launch level and the times pass through the settings. The launch level must be stored
 * before openGame.
 */
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "games/eggbump/egg_controls.h"
#include "games/eggbump/egg_level.h"
#include "games/eggbump/egg_manager.h"
#include "support/journey_test.h"

namespace {

using engine::settings;
using namespace games::eggbump;

TEST(EggBumpBar, LosesFiveALevelButIsNeverShorterThanFive) {
    struct Case {
        int starting, level, length;
    };
    // Level 3 leaves 16 - 10 = 6. Level 4 would leave 1 and is held at 5, and even a starting
    // length of 3 is raised to 5.
    const Case cases[] = {{16, 1, 16}, {16, 2, 11}, {16, 3, 6}, {16, 4, 5}, {16, 9, 5}, {8, 1, 8}, {3, 1, 5}};
    for (const auto& [starting, level, length] : cases)
        EXPECT_EQ(eggLevel::lengthAt(starting, level), length) << starting << " at level " << level;
}

TEST(EggBumpClock, ShowsOnlyTheMinutesAndSecondsParts) {
    EXPECT_EQ(eggTimer::format(0), "00:00");
    EXPECT_EQ(eggTimer::format(75.9), "01:15");
    EXPECT_EQ(eggTimer::format(3661), "01:01");
}

class EggBumpTest : public testing_support::JourneyTest {
protected:
    EggBumpTest() { startWithBoard(); }

    void openGame() {
        eggManager::seenTutorialDialog = true;
        app.open("IceAdventure");
    }
    /// Away from the ball, which rests in the middle of a level bar.
    static void parkEgg() { egg().egg->setLocalPosition({-4, egg().egg->localPosition().y, 0}); }
    static float barLength() { return eggLevel::instance->ground->localScale().x; }
    static float barAngle() { return engine::findByName("BarPivot")->localRotation().z; }
    static eggCollider& egg() { return *engine::find<eggCollider>(); }
};

TEST_F(EggBumpTest, TheStoredLaunchLevelSetsTheStartAndABadOneGivesTheFirst) {
    // The stored number is one below the level that starts: 1 starts level 2. Zero and negative
    // numbers start level 1.
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {1, 2}};
    for (const auto& [stored, level] : cases) {
        settings().setInt("level", stored);
        openGame();
        EXPECT_EQ(eggLevel::level, level) << stored;
        EXPECT_EQ(barLength(), eggLevel::lengthAt(eggLevel::instance->startingLength, level));
    }
}

TEST_F(EggBumpTest, TenBumpsShortenTheBarAndKeepTheEggOnIt) {
    openGame();
    for (int bump = 0; bump < 10; ++bump)
        egg().relocateEgg(true);
    EXPECT_EQ(eggLevel::level, 2);
    EXPECT_EQ(eggPoints::points, 0);
    EXPECT_EQ(barLength(), 11);
    // The bar may shorten on the way, so its length is read again after each bump. Positions count
    // from its middle, hence the half.
    for (int bump = 0; bump < 40; ++bump) {
        egg().relocateEgg(bump % 2 == 0);
        EXPECT_LE(std::abs(egg().egg->localPosition().x), barLength() / 2);
    }
}

TEST_F(EggBumpTest, SmallChangesOfTheTiltLeaveTheBarAlone) {
    openGame();
    // Two degrees are too little to turn the bar at all, so its angle is exactly zero.
    play("tilt 2 0\nwait 1");
    EXPECT_EQ(barAngle(), 0);
    play("tilt 6 0\nwait 1");
    EXPECT_LT(barAngle(), 0) << "leaning right lowers the right end";
}

TEST_F(EggBumpTest, FinishingShowsTheTimePlayedNotTheLastPause) {
    settings().setInt("level", 2);
    openGame();
    parkEgg();
    // 5 seconds of play, 1 paused and 20 more of play: the finish must show 25.
    play("wait 5\ntap Pause\nwait 1\ntap PauseResume\nwait 20");
    // Still the time saved at the pause, which the finish has to replace.
    EXPECT_NEAR(settings().getFloat("timer"), 5, 0.1);

    // One point short, so that the next bump is the tenth and finishes the level.
    eggPoints::points = 9;
    egg().relocateEgg(true);
    EXPECT_TRUE(app.shows("Well done"));
    EXPECT_NEAR(settings().getFloat("timer"), 25, 0.1);
    EXPECT_NEAR(settings().getFloat("totaltime"), 25, 0.1);
    EXPECT_TRUE(app.shows("00:25"));

    play("wait 0.5\ntap PlayAgain\nwait 0.5");
    EXPECT_FALSE(app.shows("Well done"));
    EXPECT_EQ(eggLevel::level, 3);
    EXPECT_EQ(eggLives::lives, 3);
}

TEST_F(EggBumpTest, LosingTheLastLifeRestartsAllButTheClock) {
    settings().setInt("level", 1);
    openGame();
    // Ten bumps raise the level and three more leave points, so the restart has both to take back.
    for (int bump = 0; bump < 13; ++bump)
        egg().relocateEgg(true);
    parkEgg();
    play("wait 3");
    engine::Object& ball = *eggLevel::instance->ball;
    for (int life = 3; life > 1; --life) {
        // Below the bar, where the ball counts as lost.
        ball.setPosition({0, -6, 0});
        play("wait 0.2");
        EXPECT_EQ(eggLives::lives, life - 1);
        EXPECT_FALSE(engine::findByName("Life" + std::to_string(life)));
    }
    ball.setPosition({0, -6, 0});
    play("wait 0.2");
    EXPECT_EQ(eggLives::lives, 3);
    EXPECT_EQ(eggPoints::points, 0);
    EXPECT_EQ(eggLevel::level, 2);
    EXPECT_EQ(barLength(), 11);
    EXPECT_TRUE(engine::findByName("Life3"));
    // The clock runs on through the restart: 3 seconds and three waits of 0.2 make 3.6, shown as
    // 00:03.
    EXPECT_TRUE(app.shows("00:03"));
}

} // namespace
