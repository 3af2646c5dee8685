/*
 * Flies the pipe game from the carousel to the score table, alone and with two boards, and checks
 * that leaving midway restores time and pointer. The PipeMenu overlay marks the state:
 * flyUntilLost times a flight from the overlay's going to its return. The steering in dodge
 * forecasts, for each of three leans, how near the craft would pass to the obstacles ahead.
 */
#include "drive/scripted_player.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/pipe/pipe_menu.h"
#include "games/pipe/pipe_player.h"
#include "support/journey_test.h"

#include <cmath>
#include <numbers>

namespace {

using namespace games::pipe;
using engine::Vec2;
using engine::Vec3;

constexpr float longestFlight = 90; ///< Seconds; a flight cut off here counts as outlasting any other.

/// The angle round the tube of something `radial` away from the centre line: 0 at the floor, growing as the
/// craft turns with a lean to the right.
float aroundTube(Vec3 radial) {
    // Straight down, {0, -1, 0}, gives 0 and {0, 0, -1} gives 90; x, along the tube, plays no
    // part.
    return std::atan2(-radial.z, -radial.y) * 180 / std::numbers::pi_v<float>;
}

// Brings an angle into the range from -180 to 180: 350 becomes -10, so angles either side of the
// seam compare as close.
float wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

class PipeGameJourney : public testing_support::JourneyTest {
protected:
    void openFromCarousel() {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "PipeTitle");
        play("until scene Pipe\nwait 0.2");
    }

    static bool overlayShown() {
        const engine::Object* menu = engine::findByName("PipeMenu");
        return menu && menu->active();
    }

    /// Runs until the flight that is starting ends, and returns how long it lasted.
    float flyUntilLost() {
        // An overlay still up from before has to go first, or the timing loop below would end at
        // once with a flight of 0.
        play("wait 0.5");
        while (overlayShown())
            play("wait 0.25");
        float flown = 0;
        while (!overlayShown() && flown < longestFlight) {
            play("wait 0.25");

            flown += 0.25f;
        }
        return flown;
    }

    /// Of no lean, a full lean left and a full lean right, takes the one that keeps the craft farthest round the
    /// tube from every obstacle ahead, at the moment it reaches each.
    static Vec2 dodge(float reaction) {
        const engine::Object* body = engine::findByName("PlayerBody");
        const auto* player = engine::find<Player>();
        // Velocity is a divisor below, so a craft at rest gets no lean.
        if (!body || !player || player->velocity <= 0)
            return {};
        constexpr float lookAhead = 5;
        const float craft = aroundTube(body->position());
        float best = -1, chosen = 0;
        for (const float lean : {0.0f, 1.0f, -1.0f}) {
            // No two angles lie farther apart than 180, so with nothing ahead each lean scores
            // this and level wins.
            float clearance = 180;
            for (const engine::Object* look : engine::findAllByTag("obstacle")) {
                const Vec3 at = look->position();
                if (at.x < -0.4f || at.x > lookAhead)
                    continue;
                // Turning counts only after the reaction time: an obstacle 4 away at velocity 2
                // with a reaction of 0.5 leaves 1.5 seconds of turning, and one that arrives
                // sooner than the reaction leaves none.
                const float reached =
                    craft + lean * player->rotationVelocity * std::max(at.x / player->velocity - reaction, 0.0f);
                clearance =
                    std::min(clearance, std::abs(wrapped(aroundTube(at - look->parent()->position()) - reached)));
            }
            // Another lean must win by more than five degrees, so small differences do not change
            // the choice: after 40 for level, 44 changes nothing and 46 does.
            if (clearance > best + 5) {
                best = clearance;
                chosen = lean;
            }
        }
        return {chosen, 0};
    }
};

TEST_F(PipeGameJourney, ASlowDodgingPlayerOutlastsAndOutscoresOneWhoStandsStillAndReachesTheTable) {
    startWithBoard();
    openFromCarousel();
    play("tap TutorialOk");
    const float stillFlight = flyUntilLost();
    // The default of -1 tells a missing score from a score of 0.
    const int stillScore = engine::settings().getInt(MainMenu::scoreKey, -1);
    ASSERT_GE(stillScore, 0);
    if (app.shows("New high score"))
        play("tap ScoreName\ntype Still\ntap SaveScore");
    EXPECT_EQ(engine::time().scale(), 1) << "the name dialog gives time back";

    float dodgingFlight = 0;
    {
        // The forecast gets the same delay that the player acts with, or it would count on turning
        // that comes too late.
        const drive::ScriptedPlayer player(
            app, [] { return dodge(drive::slowPlayer.delay); }, drive::slowPlayer);
        dodgingFlight = flyUntilLost();
    }
    const int dodgingScore = engine::settings().getInt(MainMenu::scoreKey, -1);
    EXPECT_GT(dodgingFlight, stillFlight);
    EXPECT_GT(dodgingScore, stillScore);
    if (app.shows("New high score"))
        play("tap ScoreName\ntype Ada\ntap SaveScore");
    EXPECT_TRUE(app.shows(std::to_string(dodgingScore))) << testing::PrintToString(texts());
    EXPECT_TRUE(engine::device().screen.pointerVisible);
}

TEST_F(PipeGameJourney, TiltingRightMovesTheCraftRightOnScreen) {
    startWithBoard();
    openFromCarousel();
    play("tap TutorialOk\nwait 5.3");
    const auto screenX = [&] { return std::stof(play("where PlayerBody").at(0)); };
    const float before = screenX();
    play("tilt 8 0\nwait 0.4");
    EXPECT_GT(screenX(), before + 40);
    // Twice as long as the lean before, since it has to undo that move and then pass the start.
    play("tilt -8 0\nwait 0.8");
    EXPECT_LT(screenX(), before - 40);
}

TEST_F(PipeGameJourney, WithTwoBoardsEachSteersItsOwnCraft) {
    startWithBoard();
    play("board ViMo_s2\nwait 5\ntap Games\nwait 1\ntap TwoPlayers\nuntil scene Player2Games\nwait 0.5");
    drive::tapGameTile(app, "PipeTitle");
    play("until scene Pipe2Players\nwait 0.2\ntap TutorialOk\nwait 5.3");
    const auto& first = engine::findByName("Player")->require<Player>();
    const auto& second = engine::findByName("Player2")->require<PipePlayer2>();
    play("tilt 6 0 0\ntilt -6 0 1\nwait 0.5");
    // Wrapped, so that a turn past the seam still compares by its sign: 350 would count as 10 to
    // the left.
    EXPECT_GT(wrapped(first.avatarRotation), 5);
    EXPECT_LT(wrapped(second.avatarRotation), -5);
    EXPECT_GT(second.distanceTraveled, 1) << "the second craft flies too";
}

TEST_F(PipeGameJourney, ItCanBeLeftAtAnyMomentAndPlaysAgainFresh) {
    startWithBoard();
    openFromCarousel();
    play("tap TutorialOk\nwait 8\ntap Pause\nwait 0.5\ntap Back\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
    EXPECT_TRUE(engine::device().screen.pointerVisible) << "leaving the flight shows the pointer again";

    openFromCarousel();
    EXPECT_FALSE(app.shows("Fly through the pipe")) << "the tutorial shows once";
    EXPECT_TRUE(overlayShown());
    const auto& player = engine::findByName("Player")->require<Player>();
    EXPECT_EQ(player.distanceTraveled, 0);
    play("tap PipeFlyNow\nwait 0.5");
    EXPECT_FALSE(overlayShown());
    EXPECT_GT(player.distanceTraveled, 0);
    // A small distance shows that the flight began afresh and did not go on from the earlier one.
    EXPECT_LT(player.distanceTraveled, 4);

    // Lost, and asked for a name while time stands still.
    flyUntilLost();
    play("until text New high score\ntap Back\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
    EXPECT_TRUE(engine::device().screen.pointerVisible);
    openFromCarousel();
    // Looked up again, as the scene has been left and opened anew since the reference above was
    // taken.
    EXPECT_EQ(engine::findByName("Player")->require<Player>().distanceTraveled, 0);
    EXPECT_TRUE(engine::findAllByTag("obstacle").empty()) << "nothing is left of the last flight";
}

} // namespace
