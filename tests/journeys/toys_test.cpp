#include "accounts/local/login_helper.h"
#include "drive/scripted_player.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "games/toys/hidden_objects.h"
#include "games/toys/menu_toys.h"
#include "games/toys/practice_target.h"
#include "support/journey_test.h"

namespace {

using engine::Vec2;

using ToysJourney = testing_support::JourneyTest;

/// Leans towards the target on show, as far as the cursor must go to cover it.
Vec2 towardsTarget() {
    const auto targets = engine::findAll<games::PracticeTarget>();
    if (targets.empty())
        return {};
    const engine::Vec3 at = targets.front()->object().localPosition();
    return Vec2{at.x, at.y} / 150.0f;
}

TEST_F(ToysJourney, ASlowPlayerReachesEveryPracticeTargetAndOneWhoStandsStillReachesNone) {
    startWithBoard();
    play("tap Practice\nuntil scene Practice\nwait 0.5");
    ASSERT_EQ(engine::findAll<games::PracticeTarget>().size(), 1u);
    const engine::Handle<games::PracticeTarget> first = *engine::findAll<games::PracticeTarget>().front();
    play("wait 5");
    EXPECT_TRUE(first) << "standing still took the first target";
    {
        const drive::ScriptedPlayer player(app, towardsTarget, drive::slowPlayer);
        app.untilText("All targets reached");
    }
    EXPECT_TRUE(app.shows("24"));
    play("tap PlayAgain\nuntil scene Practice\nwait 1\ntap Back\nuntil scene MainMenu");
}

TEST_F(ToysJourney, EightTapsOnTheEggOpenThePlaygroundForItsOneUser) {
    startWithKeys();
    accounts::LoginHelper::currentUser.emplace("REVIDOVAVU", 7, engine::DateTime());
    games::EasterClick::currentClick = 0;
    app.open("MainScreen");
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
    play("wait 20");
    const auto rolling = engine::findAll<games::LoadingBall>();
    EXPECT_GE(rolling.size(), 1u);
    EXPECT_LE(rolling.size(), 2u);
    play("tap Back\nuntil scene MainMenu");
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

} // namespace
