/*
 * Tries two paddle games, one with a paddle that turns about a pivot and one a duel against the
 * computer, by board and by arrow keys. Objects are found by name in the open scene, and their
 * positions, velocities and counters are read while a ScriptedPlayer leans or after the ball has
 * been placed by hand.
 */
#include "drive/scripted_player.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "games/paddle/billy.h"
#include "games/paddle/pong.h"
#include "support/journey_test.h"

namespace {

using engine::Vec2;

// An object of that name must be in the open scene.
engine::Object& named(const char* name) {
    return *engine::findByName(name);
}

using PaddleJourney = testing_support::JourneyTest;

TEST_F(PaddleJourney, TheRingPaddleTurnsToTheLeanAndReturnsTheBallOfOneWhoLeansAfterIt) {
    startWithBoard();
    play("open Admin\ntap PaddleTry\nuntil scene Paddle\ntap TutorialOk");
    {
        const drive::ScriptedPlayer player(app, [] { return Vec2{1, 0}; });
        app.wait(2);
    }
    const engine::Vec3 paddle = named("Paddle").position() - named("PaddlePivot").position();
    EXPECT_GT(paddle.x, 3);
    EXPECT_NEAR(paddle.y, 0, 0.3f);

    const auto& pong = named("Ball").require<games::PongBall>();
    // Copied, so that misses from the two seconds of fixed lean do not count against the player
    // who follows the ball.
    const int missedStill = pong.misses;
    {
        const drive::ScriptedPlayer player(
            app,
            [] {
                const Vec2 heading = named("Ball").require<engine::Body2D>().velocity;
                // A ball at rest has no direction, and normalizing a zero vector would divide by
                // zero, so the lean is level then.
                return glm::length(heading) > 0.1f ? glm::normalize(heading) : Vec2{};
            },
            drive::slowPlayer);
        app.wait(60);
    }
    // More than three returns for each miss: with 2 misses it takes at least 7.
    EXPECT_GT(pong.returns, 3 * (pong.misses - missedStill));
    play("tap Back\nuntil scene Admin");
}

TEST_F(PaddleJourney, ABallThatGetsAwayStartsAgainFromTheMiddle) {
    startWithKeys();
    play("open Paddle\ntap TutorialOk");
    engine::Object& ball = named("Ball");
    auto& pong = ball.require<games::PongBall>();
    ball.setLocalPosition({0, -(pong.maxDistance + 0.5f), 0});
    play("wait 0.1");
    EXPECT_EQ(pong.misses, 1);
    EXPECT_LT(glm::length(engine::Vec2(ball.localPosition())), 0.5f);
    EXPECT_GT(glm::length(ball.require<engine::Body2D>().velocity), 1);
}

class DuelJourney : public testing_support::JourneyTest {
protected:
    void openDuel() {
        app.open("PaddleDuel");
        if (app.shows("Beat the computer"))
            play("tap TutorialOk");
    }
    // A goal object keeps the score of the side it stands behind: a ball entering GoalBehindPlayer
    // raises the count on GoalBehindComputer.
    static int goals(const char* end) { return named(end).require<games::BillyGoal>().score; }
};

TEST_F(DuelJourney, ASlowPlayerWhoFollowsTheBallScoresAndOneWhoStandsStillConcedes) {
    startWithBoard();
    openDuel();
    {
        const drive::ScriptedPlayer player(
            app,
            [] {
                // Leans by the gap itself up to one unit: 0.4 to the right gives 0.4, and 3 gives
                // a full lean.
                const float gap = named("Ball").position().x - named("PlayerPaddle").position().x;
                return Vec2{std::clamp(gap, -1.0f, 1.0f), 0};
            },
            drive::slowPlayer);
        app.wait(120);
    }
    EXPECT_GT(goals("GoalBehindPlayer"), 0) << "the player's goals";
    const int conceded = goals("GoalBehindComputer");
    app.wait(60);
    EXPECT_GT(goals("GoalBehindComputer"), conceded);
    play("tap Back\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(DuelJourney, TheBallKeepsItsSpeedAndIsPushedOffAFlatPath) {
    startWithKeys();
    openDuel();
    play("wait 1.2");
    auto& body = named("Ball").require<engine::Body2D>();
    const auto& ball = named("Ball").require<games::BillyBall>();
    // A flat path must come out rising, and the other two must keep their sign.
    for (const float vertical : {0.0f, -0.5f, 0.5f}) {
        named("Ball").setPosition({0, 0, 0});
        body.velocity = {3, vertical};
        app.runFrames(1);
        EXPECT_NEAR(glm::length(body.velocity), ball.ballSpeed, 1e-3f) << vertical;
        EXPECT_EQ(body.velocity.y < 0, vertical < 0) << vertical;
        // For 0.5 the bound is a sixth of ballSpeed, about 0.167, a little more than the 0.164 of
        // the unchanged direction, so the path must have become steeper.
        EXPECT_GT(std::abs(body.velocity.y), std::abs(vertical) / 3 * ball.ballSpeed) << vertical;
    }
}

TEST_F(DuelJourney, AGoalScoresForTheOtherSideAndServesAgainAfterASecond) {
    startWithKeys();
    openDuel();
    play("wait 1.2");
    engine::Object& ball = named("Ball");
    ball.setPosition(named("GoalBehindPlayer").position());
    play("wait 0.1");
    EXPECT_EQ(goals("GoalBehindComputer"), 1);
    EXPECT_EQ(goals("GoalBehindPlayer"), 0);
    // The ball stays hidden for the second before the next serve.
    EXPECT_FALSE(ball.require<engine::Sprite>().enabled());
    play("wait 1");
    EXPECT_TRUE(ball.require<engine::Sprite>().enabled());
    EXPECT_GT(glm::length(ball.require<engine::Body2D>().velocity), 1);
}

TEST_F(DuelJourney, TheArrowKeysSlideThePlayersPaddle) {
    startWithKeys();
    openDuel();
    const float start = named("PlayerPaddle").position().x;
    app.key(engine::Key::Left, 0.6);
    EXPECT_LT(named("PlayerPaddle").position().x, start - 0.5f);
}

} // namespace
