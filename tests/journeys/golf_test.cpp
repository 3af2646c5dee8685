/*
 * Plays golf from the main menu with simulated boards and checks the courses, the closing scene
 * and the stored results. In the first two tests a scripted player asks the caddie how to lean for
 * as long as it is in scope, while the test waits for scenes to change. The two-player test sends
 * its own tilts and compares the balls' places before and after.
 */
#include "drive/scripted_player.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "games/golf/sphere.h"
#include "journeys/golf_caddie.h"
#include "support/journey_test.h"

namespace {

using testing_support::GolfCaddie;
namespace golf = games::golf;

class GolfJourney : public testing_support::JourneyTest {
protected:
    /// From the main menu's games tab to the first course of a band.
    void startRound(const std::string& band) {
        play("tap Games\nwait 1");
        drive::tapGameTile(app, "Golf");
        play("until scene GolfLevelSelect\ntap " + band + "\nuntil scene Golf");
    }

    // The fallback -1 is no course's number, so a missing setting cannot pass for course 0.
    int level() const { return engine::settings().getInt("level", -1); }
};

TEST_F(GolfJourney, ATiltingPlayerFinishesEveryCourseAndEachBandEndsWhereItShould) {
    startWithBoard();
    GolfCaddie caddie;
    // The callback holds a reference to the caddie, which is declared first so that it outlives
    // the player.
    const drive::ScriptedPlayer player(app, [&] { return caddie.steer(); });
    struct Band {
        std::string name;
        int first, last;
    };
    // Six courses to a band, numbered on from one band to the next, 0 to 17.
    for (const Band& band : {Band{"GolfEasy", 0, 5}, Band{"GolfMedium", 6, 11}, Band{"GolfHard", 12, 17}}) {
        startRound(band.name);
        if (band.first == 0)
            play("wait 0.5\ntap TutorialOk");
        for (int course = band.first; course <= band.last; ++course) {
            SCOPED_TRACE("course " + std::to_string(course));
            ASSERT_EQ(level(), course);
            // Leaving the Golf scene is what shows that the hole was reached. After the band's
            // last course no further Golf scene follows, so the wait for the next one is skipped
            // there.
            app.until([&] { return scene() != "Golf"; }, "the hole of course " + std::to_string(course), 4 * 60);
            if (course < band.last)
                play("until scene Golf");
        }
        EXPECT_EQ(scene(), "GolfGameOver");
        EXPECT_EQ(level(), band.first) << "back to the band's first course";
        play("tap PlayAgain\nuntil scene GolfLevelSelect\ntap Back\nuntil scene MainMenu");
    }
}

TEST_F(GolfJourney, APlayerWithPoorBalancePlaysTheEasyRoundToItsEnd) {
    startWithBoard();
    GolfCaddie caddie;
    const drive::ScriptedPlayer player(
        app, [&] { return caddie.steer(); }, drive::slowPlayer);
    startRound("GolfEasy");
    play("wait 0.5\ntap TutorialOk");
    app.until([&] { return scene() == "GolfGameOver"; }, "the end of the round", 12 * 60);
    // The stored score of a round is its time in seconds, and the closing screen must show that
    // same value as a clock.
    const float seconds = engine::settings().getFloat("score");
    EXPECT_GT(seconds, 60) << "six courses take more than a minute";
    EXPECT_TRUE(app.shows(golf::Sphere::clockText(seconds)));
}

TEST_F(GolfJourney, ASecondBoardSteersOnlyTheSecondBallAndLosingItLeavesTheGameInHand) {
    startWithBoard();
    play("board ViMo_s2\nwait 5\ntap Games\nwait 1\ntap TwoPlayers\nuntil scene Player2Games\nwait 0.5");
    drive::tapGameTile(app, "Golf");
    play("until scene GolfLevelSelect\ntap GolfEasy\nuntil scene Golf2Players\nwait 0.5\ntap TutorialOk");
    // Looks the ball up and copies its place on each call, so first and second keep the starting
    // places.
    const auto where = [](const char* name) { return engine::Vec2(engine::findByName(name)->position()); };
    const engine::Vec2 first = where("Ball"), second = where("Ball2");

    // The last number picks the board, counted from 0, so 1 is the second player's.
    play("tilt 0 10 1\nwait 2");
    EXPECT_GT(where("Ball2").y, second.y + 0.5f);
    EXPECT_LT(glm::distance(where("Ball"), first), 0.05f) << "player one's board is level";

    // The four seconds let the ball lose the speed it had when its board went.
    play("drop 1\nwait 4");
    const float stillMoving = glm::length(engine::findByName("Ball2")->require<engine::Body2D>().velocity);
    EXPECT_LT(stillMoving, 0.5f) << "a lost board leans it no more";
    play("tilt 10 0 0\nwait 2");
    EXPECT_GT(where("Ball").x, first.x + 0.5f);
    play("tap Back\nuntil scene Player2Games\ntap Back\nuntil scene MainMenu");
}

} // namespace
