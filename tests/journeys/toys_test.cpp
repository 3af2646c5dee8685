/*
 * Plays the practice round, the hidden egg with its playground, and the ball on the welcome
 * screen. Input comes from a simulated player, from held keys or from the scripted board, and the
 * outcome is read from the scene's objects and pictures. The signed-in user and the egg's tap
 * count are static, so tests that touch them set them first and clear up at the end. The saucer
 * test compares the exact angles and also checks which side dips on screen.
 */
#include "accounts/local/login_helper.h"
#include "drive/scripted_player.h"
#include "drive/scripted_radio.h"
#include "engine/math/rotation.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "games/toys/hidden_objects.h"
#include "games/toys/menu_toys.h"
#include "games/toys/practice_target.h"
#include "games/toys/tilt_ufo.h"
#include "support/journey_test.h"

#include <algorithm>

namespace {

using engine::Vec2;

using ToysJourney = testing_support::JourneyTest;

/// Leans towards the target on show, as far as the cursor must go to cover it.
Vec2 towardsTarget() {
    // Without a target the player stays level, which covers the moments between two targets.
    const auto targets = engine::findAll<games::PracticeTarget>();
    if (targets.empty())
        return {};
    const engine::Vec3 at = targets.front()->object().localPosition();
    // The offset from the centre becomes a tilt ratio: a target at (75, -30) asks for a lean of
    // (0.5, -0.2).
    return Vec2{at.x, at.y} / 150.0f;
}

TEST_F(ToysJourney, ASlowPlayerReachesEveryPracticeTargetAndOneWhoStandsStillReachesNone) {
    startWithBoard();
    play("tap Practice\nuntil scene Practice\nwait 0.5");
    ASSERT_EQ(engine::findAll<games::PracticeTarget>().size(), 1u);
    // A handle, unlike a plain pointer, can be asked later whether its target still exists, which
    // the check after the wait relies on.
    const engine::Handle<games::PracticeTarget> first = *engine::findAll<games::PracticeTarget>().front();
    play("wait 5");
    EXPECT_TRUE(first) << "standing still took the first target";
    {
        const drive::ScriptedPlayer player(app, towardsTarget, drive::slowPlayer);
        app.untilText("All targets reached");
    }
    // 24 targets in three rounds make 8 for each round, the number of blooms counted below.
    EXPECT_TRUE(app.shows("24"));
    EXPECT_TRUE(app.shows("3 / 3")) << "the round counter ran past the last round";
    // Each flower taken in the last round has left its bloom and ticked off its mark.
    EXPECT_EQ(std::ranges::count(engine::allObjects(), "Bloom", &engine::Object::name), 8);
    for (const engine::Object* mark : engine::findByName("RoundMarks")->children().front()->children())
        EXPECT_EQ(mark->require<engine::Image>().picture, "toys/pip_done");
    play("tap PlayAgain\nuntil scene Practice\nwait 1\ntap Back\nuntil scene MainMenu");
}

TEST_F(ToysJourney, EightTapsOnTheEggOpenThePlaygroundForItsOneUser) {
    startWithKeys();
    // The egg appears for this user name alone; another test opens the screen without a user and
    // finds no egg.
    accounts::LoginHelper::currentUser.emplace("REVIDOVAVU", 7, engine::DateTime());
    // The count is static and may hold taps from an earlier test.
    games::EasterClick::currentClick = 0;
    app.open("MainScreen");
    // Seven taps are one too few. Asking to play then stays on the screen and sets the count back
    // to 0, so the second try needs the full eight again.
    for (int tap = 0; tap < 7; ++tap)
        play("tap EasterEgg");
    play("tap EasterPlay\nwait 0.2");
    EXPECT_EQ(scene(), "MainScreen");
    EXPECT_EQ(games::EasterClick::currentClick, 0);

    for (int tap = 0; tap < 8; ++tap)
        play("tap EasterEgg");
    play("tap EasterPlay\nuntil scene VoraruzUzuzaz");

    engine::Object& toy = *engine::findByName("PushBall");
    const float start = toy.position().y;
    play("tap ToyNod\nwait 0.5");
    EXPECT_GT(toy.position().y, start);
    // Long enough for rolling balls to pile up if old ones were not removed. One or two at a time
    // is the normal state.
    play("wait 20");
    const auto rolling = engine::findAll<games::LoadingBall>();
    EXPECT_GE(rolling.size(), 1u);
    EXPECT_LE(rolling.size(), 2u);
    play("tap Back\nuntil scene MainMenu");
    // Signs the user out again, so that later tests do not find the egg by accident.
    accounts::LoginHelper::currentUser.reset();
}

TEST_F(ToysJourney, TheEggsThirdTapRaisesPostsFromTheSlotsInTheBoard) {
    startWithKeys();
    accounts::LoginHelper::currentUser.emplace("REVIDOVAVU", 7, engine::DateTime());
    app.open("MainScreen");
    // Reads the pictures afresh on each call, so the same lambda serves before and after the taps.
    const auto shown = [] {
        std::vector<std::string> pictures;
        for (const engine::Object* post : engine::findByName("Bumpers")->children())
            pictures.push_back(post->require<engine::Image>().picture);
        return pictures;
    };
    EXPECT_THAT(shown(), testing::Each(testing::Eq("toys/groove")));
    for (int tap = 0; tap < games::EasterClick::tapsForBall; ++tap)
        play("tap EasterEgg");
    EXPECT_THAT(shown(), testing::Each(testing::Eq("toys/post")));
    // Too few taps for the playground, so this sets the static tap count back to 0 for the next
    // test.
    play("tap EasterPlay");
    accounts::LoginHelper::currentUser.reset();
}

TEST_F(ToysJourney, TheWelcomeScreenHidesItsEggFromOthersAndGoesOnToTheMainMenu) {
    startWithKeys();
    app.open("MainScreen");
    EXPECT_EQ(engine::findByName("EasterEgg"), nullptr);
    engine::Object& ball = *engine::findByName("MenuBall");
    const float start = ball.position().x;
    app.key(engine::Key::Right, 1);
    EXPECT_GT(ball.position().x, start + 0.2f);
    play("tap MainScreenStart\nuntil scene MainMenu");
}

TEST_F(ToysJourney, TheWelcomeBallEatsTheTreatsItRollsOverAndStopsAtTheRim) {
    startWithKeys();
    app.open("MainScreen");
    const auto eaten = [] {
        int count = 0;
        // An eaten treat stays in the scene and only fades, so it is recognised by an alpha below
        // one half.
        for (const games::menuGameEfible* treat : engine::findAll<games::menuGameEfible>())
            count += treat->object().require<engine::Image>().color.a < 0.5f ? 1 : 0;
        return count;
    };
    ASSERT_EQ(eaten(), 0);
    app.key(engine::Key::Right, 3);
    EXPECT_GE(eaten(), 1) << "the treat on the ball's way stays";
    // The board spans x 32-1248 on the screen, its rim 24 wide; the ball is 52 across.
    const drive::Lines where = play("where MenuBall");
    ASSERT_FALSE(where.empty());
    // The answer line begins with the x position, and stof() stops reading after that first
    // number.
    const float x = std::stof(where.front());
    EXPECT_GT(x, 1150);
    // The ball's centre can come no nearer than the rim plus half its width: 1248 - 24 - 26 =
    // 1198, with 2 allowed for rounding.
    EXPECT_LT(x, 1248 - 24 - 26 + 2);
}

TEST_F(ToysJourney, ThePlaygroundSaucerTipsWithTheBoardWithinItsLimitsAndDipsTheSideLeanedTo) {
    startWithBoard();
    app.open("VoraruzUzuzaz");
    engine::Object& saucer = *engine::findByName("Saucer");
    const auto& ufo = saucer.require<games::TiltUfo>();
    // Board degrees right and up the screen; the saucer's sideways and forward/back angles (a full 19 degrees reads
    // 90).
    const std::vector<std::tuple<Vec2, float, float>> cases{
        {{0, 0}, 0, 0},
        {{-1.9f, 0.95f}, -9, 4.5f},
        {{19, -19}, 25, -10},
        {{-19, 19}, -25, 10},
    };
    // Angles scale by 90 / 19 and are then limited. A board lean of -1.9 gives -9 and 0.95 gives
    // 4.5, while a full 19 would give 90 and stops at 25 sideways and at 10 forward or back.
    for (const auto& [board, rl, fb] : cases) {
        app.radio().tilt(board.x, board.y);
        // The tilt reading is smoothed, so the saucer needs a moment to settle at its final angle.
        app.wait(0.5);
        const engine::Vec3 angles = ufo.lastAngles();
        EXPECT_NEAR(angles.x, -fb, 0.5f) << board.x << ", " << board.y;
        EXPECT_EQ(angles.y, -90);
        EXPECT_NEAR(angles.z, rl, 0.5f) << board.x << ", " << board.y;
        // Two quaternions of opposite sign stand for the same rotation, so the comparison turns
        // two axes instead of comparing components. Two axes that agree fix the whole rotation.
        const engine::Quat expected = engine::fromEuler(angles);
        for (const engine::Vec3& axis : {engine::axis::right, engine::axis::up})
            EXPECT_LT(glm::length(saucer.localRotation() * axis - expected * axis), 1e-4f);
    }

    // On screen, leaning right lowers the rim's right-hand end, and leaning left its left-hand end.
    const auto rightEndLower = [&] {
        std::vector<engine::Vec3> rim;
        // Takes four points on the rim into world space and sorts them by x. The saucer is also
        // turned by -90 degrees about y, so its local x axis does not tell which point lies to the
        // right.
        for (const engine::Vec3& local : {engine::Vec3{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}})
            rim.emplace_back(saucer.worldMatrix() * engine::Vec4(local, 1));
        std::ranges::sort(rim, {}, [](const engine::Vec3& point) { return point.x; });
        return rim.back().y < rim.front().y;
    };
    // 10 degrees are well past the sideways limit, so the dip is as large as it gets and the
    // comparison is clear.
    app.radio().tilt(10, 0);
    app.wait(0.5);
    EXPECT_TRUE(rightEndLower());
    app.radio().tilt(-10, 0);
    app.wait(0.5);
    EXPECT_FALSE(rightEndLower());
}

} // namespace
