/*
 * Plays the coin-catching game through the app's own menus and checks its scenes, sounds, texts
 * and static state. The fixture's startGame ends in EggGame with the tutorial still open, so the
 * journeys tap it away before they play. While a scripted player is in scope, chaseCoins supplies
 * its tilt from the objects in the scene.
 */
#include "drive/scripted_player.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/catch/egg_game_manager.h"
#include "games/catch/egg_scoring.h"
#include "support/journey_test.h"

namespace {

using namespace games::catcher;
using testing::Contains;

class CatchGameJourney : public testing_support::JourneyTest {
protected:
    void startGame(const std::string& difficulty) {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "CatchTitle");
        play("until scene EggMenu\ntap PlayGame\nuntil scene EggDifficulty\ntap " + difficulty +
             "\nuntil scene EggGame\nwait 0.5");
    }

    /// Runs under the lowest coin, or the magnet, whichever is nearer the ground.
    static engine::Vec2 chaseCoins() {
        // The tilt grows with the distance: a coin 5 units to the right gives 0.08 * 5 = 0.4, one
        // 5 units to the left -0.4.
        constexpr float gain = 0.08f;
        const engine::Object* player = engine::findByTag("Player");
        // Stays null when nothing is above the player, and the tilt is then 0. Things at or below
        // the player's height are skipped, so the chase turns to the next one.
        const engine::Object* lowest = nullptr;
        for (const char* tag : {"PickUp", "Hat"})
            for (const engine::Object* thing : engine::findAllByTag(tag))
                if (thing->position().y > player->position().y &&
                    (!lowest || thing->position().y < lowest->position().y))
                    lowest = thing;
        return {lowest ? gain * (lowest->position().x - player->position().x) : 0, 0};
    }
};

TEST_F(CatchGameJourney, ASlowPlayerScoresAndLevelsUpAndOneWhoStandsStillReachesTheTable) {
    startWithBoard();
    startGame("CatchEasy");
    play("tap TutorialOk\nwait 0.5");
    {
        // Steers only inside this block. Past its end nobody chases coins, which lets the game run
        // out into the score table.
        const drive::ScriptedPlayer player(app, chaseCoins, drive::slowPlayer);
        play("wait 60");
        EXPECT_EQ(scene(), "EggGame");
        EXPECT_GE(Level::instance->level, 2);
        EXPECT_THAT(app.takeSounds(), Contains("catch/level"));
    }
    play("until scene EggHighScore\nwait 0.5\ntap ScoreName\ntype Ada\ntap SaveScore");
    // The caption is built from the stored level, so the test holds however far the player got
    // beyond level 2.
    const int reached = engine::settings().getInt("currentLevel");
    EXPECT_GE(reached, 2);
    EXPECT_TRUE(app.shows("Level " + std::to_string(reached))) << testing::PrintToString(texts());
    EXPECT_TRUE(app.shows("Ada"));
}

TEST_F(CatchGameJourney, ItCanBeLeftAtAnyMomentAndPlaysAgainFresh) {
    startWithBoard();
    startGame("CatchHard");
    play("tap TutorialOk\nwait 7\ntap Pause\nwait 0.5\ntap PauseLeave\nuntil scene EggHighScore");
    EXPECT_EQ(engine::time().scale(), 1);

    // The short wait catches the new game before its first coin and with one second gone from the
    // clock.
    play("tap Back\nuntil scene EggMenu\ntap PlayGame\ntap CatchMedium\nuntil scene EggGame\nwait 0.1");
    EXPECT_TRUE(engine::findAllByTag("PickUp").empty()) << "nothing is left of the last game";
    EXPECT_EQ(EggPoints::points, 0);
    EXPECT_EQ(Level::instance->level, 1);
    EXPECT_TRUE(app.shows("00:29"));
    EXPECT_TRUE(app.shows("Score") && app.shows("0/10"));
    EXPECT_FALSE(app.shows("Catch the coins")) << "the tutorial shows once";

    play("wait 3\ntap Back\nuntil scene EggHighScore\ntap Back\nuntil scene EggMenu\ntap Back\nuntil scene MainMenu");
}

TEST_F(CatchGameJourney, TheArrowKeysRunTheCharacter) {
    startWithKeys();
    EggGameManager::seenTutorialDialog = true;
    app.open("EggGame");
    play("key Right 0.8");
    EXPECT_GT(engine::findByTag("Player")->position().x, 2);
    // Held longer than Right, since the character must first come back from beyond 2.
    play("key Left 1.5");
    EXPECT_LT(engine::findByTag("Player")->position().x, -2);
}

} // namespace
