/*
 * Plays the egg-bumping game from its tile and checks levels, lives, points and the ways out. The
 * fixture's rollToEgg works out a tilt from the ball and the egg in the scene, and a scripted
 * player applies it while it is in scope. Level, lives and points are static, so several checks
 * ask whether a new game really starts afresh.
 */
#include "drive/scripted_player.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/eggbump/egg_controls.h"
#include "games/eggbump/egg_level.h"
#include "games/eggbump/egg_manager.h"
#include "support/journey_test.h"

namespace {

using namespace games::eggbump;
using testing::Contains;

class EggBumpJourney : public testing_support::JourneyTest {
protected:
    void startGame() {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "EggBump");
        play("until scene IceAdventure\nwait 0.5");
    }

    static const engine::Object& ball() { return *eggLevel::instance->ball; }
    // Negative when the bar is tipped to the right, positive to the left.
    static float barAngle() { return engine::findByName("BarPivot")->localRotation().z; }

    /// Tips the bar towards the egg, and back against the ball's speed so as not to overshoot.
    static engine::Vec2 rollToEgg() {
        // With the egg 5 units to the right and the ball rolling there at 2, the tilt is 0.12 * 5
        // - 0.22 * 2 = 0.16. At a speed of 3 it is already -0.06, which brakes the ball. The
        // result is kept within -1 and 1.
        constexpr float gain = 0.12f, damping = 0.22f;
        const float eggX = engine::find<eggCollider>()->egg->position().x;
        const float speed = ball().require<engine::Body2D>().velocity.x;
        return {std::clamp(gain * (eggX - ball().position().x) - damping * speed, -1.0f, 1.0f), 0};
    }
};

TEST_F(EggBumpJourney, ASlowPlayerBumpsTheEggAndLevelsUp) {
    startWithBoard();
    engine::settings().setInt("level", 7); // as golf leaves it
    startGame();
    EXPECT_EQ(eggLevel::level, 1) << "the tile starts the game at its first level";
    play("tap TutorialOk\nwait 0.5");
    const drive::ScriptedPlayer player(app, rollToEgg, drive::slowPlayer);
    play("wait 90");
    EXPECT_GE(eggLevel::level, 2);
    EXPECT_THAT(app.takeSounds(), Contains("eggbump/bump"));
}

TEST_F(EggBumpJourney, ASteadyPlayerReachesTheEndAndOneWhoLeansTooFarLosesLives) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\nwait 0.5");
    {
        // Leans fully to one side for the whole block, which costs the lives. Its end hands the
        // board to the steady player below.
        const drive::ScriptedPlayer player(app, [] { return engine::Vec2{1, 0}; });
        play("wait 4");
        EXPECT_LT(eggLives::lives, 3);
        play("wait 12");
        EXPECT_EQ(eggLevel::level, 1) << "the game starts again, and goes on";
    }
    const drive::ScriptedPlayer player(app, rollToEgg);
    // Waits for the text and not for a fixed time, since the length of a full game depends on the
    // play.
    play("until text Well done\nwait 1");
    EXPECT_THAT(app.takeSounds(), Contains("eggbump/win"));
    play("tap PlayAgain\nwait 0.5");
    EXPECT_EQ(eggLevel::level, 1);
    EXPECT_EQ(eggPoints::points, 0);
}

TEST_F(EggBumpJourney, ItCanBeLeftAtAnyMomentPausedOrNotAndPlaysAgainFresh) {
    startWithBoard();
    startGame();
    play("tap TutorialOk\nwait 2\ntap Pause\nwait 0.5\ntap PauseLeave\nuntil scene MainMenu");
    // Leaving from the pause must set time running again for the scenes that follow.
    EXPECT_EQ(engine::time().scale(), 1);

    startGame();
    EXPECT_FALSE(app.shows("Bump the egg")) << "the tutorial shows once";
    EXPECT_EQ(eggLives::lives, 3);
    EXPECT_EQ(eggPoints::points, 0);
    // Escape leads to MainScreen, unlike the Back button below, which goes straight to the menu.
    play("wait 1\nkey Escape 0.1\nuntil scene MainScreen\ntap MainScreenStart\nuntil scene MainMenu");

    startGame();
    play("wait 1\ntap Back\nuntil scene MainMenu");
}

TEST_F(EggBumpJourney, TheArrowKeysTipTheBar) {
    startWithKeys();
    // Marked as seen, because the scene is opened directly and no tap closes the tutorial.
    eggManager::seenTutorialDialog = true;
    app.open("IceAdventure");
    play("key Right 1");
    EXPECT_LT(barAngle(), 0);
    // Twice as long as Right, to bring the bar back past level.
    play("key Left 2");
    EXPECT_GT(barAngle(), 0);
}

} // namespace
