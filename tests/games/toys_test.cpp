/*
 * Steps small toy components through frames by hand and reads back what they did to bodies,
 * sprites, trails and other objects. Gravity is off, so a ball moves only when a test places or
 * pushes it. The trigger tests start a ball outside a collider, run a frame, move it in and run
 * two more before they look. The signed-in user and the tap counter are static and outlive a
 * scene, so the code here sets or clears them itself.
 */
#include "accounts/local/login_helper.h"
#include "core/navigation/master_manager.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "games/toys/hidden_objects.h"
#include "games/toys/menu_toys.h"
#include "games/toys/tilt_cursors.h"
#include "support/engine_test.h"

#include <cmath>

namespace {

using engine::Object;
using engine::Vec2;

class ToysTest : public testing_support::EngineTest {
protected:
    ToysTest() { engine::physics2D().gravity = {}; }
    // currentUser is static: without this reset the name left by the last reveal would still be
    // signed in when another test starts.
    ~ToysTest() override { accounts::LoginHelper::currentUser.reset(); }

    Object& ball(Vec2 at, const char* tag = "Player") {
        Object& made = create("Ball", {at.x, at.y, 0});
        made.tag = tag;
        made.add<engine::Collider2D>(engine::shapes::Circle{0.3f});
        made.add<engine::Body2D>();
        return made;
    }
};

TEST(TiltCursors, GoWhereTheTiltPointsAndNoFartherThanTheirReach) {
    // The offset is ratio times reach, added to the centre {10, -5}: {0.6, 0.8} at 150 gives {90,
    // 120}, so the cursor lands on {100, 115}. {1, 1} is longer than 1 and counts as a unit
    // vector, which gives about 106.07 on both axes instead of 150.
    const std::vector<std::tuple<Vec2, float, Vec2>> cases{
        {{1, 0}, 150, {150, 0}},
        {{0.6f, 0.8f}, 150, {90, 120}},
        {{1, 0}, 170, {170, 0}},
        {{1, 1}, 150, {150 / std::sqrt(2.0f), 150 / std::sqrt(2.0f)}},
    };
    for (const auto& [ratio, reach, expected] : cases) {
        const Vec2 at = games::cursorPlace(ratio, reach, {10, -5});
        EXPECT_NEAR(at.x, expected.x + 10, 1e-3f) << ratio.x << ", " << ratio.y;
        EXPECT_NEAR(at.y, expected.y - 5, 1e-3f) << ratio.x << ", " << ratio.y;
    }
}

TEST_F(ToysTest, TheBodySetterTakesEmptyAsZeroAndIgnoresWhatIsNoNumberOrBelowZero) {
    Object& thing = ball({0, 0});
    auto& body = thing.require<engine::Body2D>();
    auto& setter = thing.add<games::RigidBodySetter>();
    setter.rb = body;
    // The rows share one body and their order matters: "-1" and "heavy" expect the 2.5 that the
    // first row left behind, while the empty text at the end sets 0.
    const std::vector<std::pair<std::string, float>> masses{{"2.5", 2.5f}, {"-1", 2.5f}, {"heavy", 2.5f}, {"", 0}};
    for (const auto& [typed, mass] : masses) {
        setter.setMass(typed);
        EXPECT_FLOAT_EQ(body.mass, mass) << '"' << typed << '"';
    }
    setter.setLinearDrag("0.75");
    setter.setAngularDrag("");
    EXPECT_FLOAT_EQ(body.drag, 0.75f);
    EXPECT_FLOAT_EQ(body.angularDrag, 0);

    // A body of no mass still moves, and by finite amounts.
    body.addForce({1, 0});
    // The mass is still 0 from the last row, so dividing the force by it would give a position
    // that isfinite rejects.
    runSeconds(0.5);
    EXPECT_TRUE(std::isfinite(thing.position().x));
    EXPECT_GT(thing.position().x, 0);
}

TEST_F(ToysTest, AnEdibleDotVanishesAtATouchAndFadesBackOnceHoweverOftenItIsTouched) {
    Object& dot = create("Dot", {0, 0, 0});
    dot.add<engine::Sprite>("toys/dot_green", Vec2{1}).color = engine::Color{1, 1, 1, 0.8f};
    dot.add<engine::Collider2D>(engine::shapes::Circle{0.5f}).isTrigger = true;
    auto& edible = dot.add<games::menuGameEfible>();
    // The two seconds include the fade: the dot stays gone for about one second and fades in
    // during the next, as the checks at roughly 1.5 and 2.1 seconds show.
    edible.secondsToDisappear = 2;
    edible.appearAnimationSeconds = 1;
    runFrames(1);

    Object& eater = ball({3, 0});
    runFrames(1);
    eater.setPosition({0, 0, 0});
    runFrames(2);
    const auto alpha = [&] { return dot.require<engine::Sprite>().color.a; };
    EXPECT_EQ(alpha(), 0);
    EXPECT_TRUE(edible.animating());

    eater.setPosition({3, 0, 0});
    runSeconds(0.5);
    // A second touch about half a second into the cycle. If it restarted the clock, only about one
    // second would have passed at the first fade check, and the dot would not be back at 0.8 by
    // the last one.
    eater.setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_EQ(alpha(), 0);
    eater.setPosition({3, 0, 0});
    runSeconds(1);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 0.8f);
    runSeconds(0.6);
    EXPECT_NEAR(alpha(), 0.8f, 1e-4f);
    EXPECT_FALSE(edible.animating());
}

TEST_F(ToysTest, EachLoadingBallMakesOneSuccessorAndGoesWhenItLeavesWhileOtherThingsPassUnnoticed) {
    Object& shelf = create("Shelf");
    Object& gate = create("Gate", {0, 0, 0});
    gate.add<engine::Collider2D>(engine::shapes::Rectangle{{1, 1}}).isTrigger = true;
    auto& maker = gate.add<games::eggInstantiate>();
    maker.parent = shelf;
    // Well outside the one-unit gate, so the successor does not enter the trigger where it appears
    // and set off a chain of further balls.
    maker.spawnPosition = {-5, 0, 0};
    maker.instObj = {"Next", [](Object& next) { next.add<games::LoadingBall>(); }};

    Object& stranger = ball({-3, 0}, "Untagged");
    Object& loading = ball({-3, 0}, "Untagged");
    loading.add<games::LoadingBall>();
    runFrames(1);
    for (Object* passing : {&stranger, &loading})
        passing->setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_EQ(shelf.childCount(), 1u);
    EXPECT_TRUE(loading.require<games::LoadingBall>().triggered);

    // The handle is taken while the ball still exists. Once the ball has been removed the
    // reference must not be used, but the handle can still be asked and turns false.
    const engine::Handle<Object> leaving = loading;
    stranger.setPosition({3, 0, 0});
    loading.setPosition({3, 0, 0});
    runFrames(2);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(shelf.childCount(), 1u);
    EXPECT_NEAR(shelf.child(0).position().x, -5, 1e-4f);
}

TEST_F(ToysTest, TheMenuBallsTrailsStartAfterTheirDelayAndStopAtOnce) {
    Object& rolling = ball({0, 0});
    auto& trail = rolling.createChild("Trail").add<engine::ParticleEmitter>();
    // With its own start switched off, the emitter can only begin through TurnTrailsOn, so the
    // check at 0.3 seconds really tests the delay of 0.5.
    trail.playOnStart = false;
    trail.loop = true;
    auto& menuBall = rolling.add<games::menuBallPlayerControler>();
    menuBall.trailDelay = 0.5f;
    runFrames(1);
    menuBall.TurnTrailsOn(true);
    runSeconds(0.3);
    EXPECT_FALSE(trail.isEmitting());
    runSeconds(0.3);
    EXPECT_TRUE(trail.isEmitting());
    menuBall.TurnTrailsOn(false);
    EXPECT_FALSE(trail.isEmitting());
}

TEST_F(ToysTest, TheHiddenObjectsKnowTheirUsersAndTheEggCountsTaps) {
    Object& secret = create("Secret");
    Object& egg = create("Egg");
    const auto reveal = [&](const char* name) {
        accounts::LoginHelper::currentUser.emplace(name, 1, engine::DateTime());
        // An earlier call may have left either object showing, so both are hidden again. The
        // holders of earlier calls stay in the scene, so the last expectation also shows that they
        // do not react to a later user.
        for (Object* hidden : {&secret, &egg})
            hidden->setActive(false);
        Object& holder = create("Holder");
        holder.add<games::HiddenObjectDeveloper>().hidden = secret;
        holder.add<games::EasterClick>().easterGO = egg;
        runFrames(1);
        return std::pair{secret.activeSelf(), egg.activeSelf()};
    };
    const std::string developer = core::MasterManager::developerUsername;
    std::string lower = developer;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF. The developer's name matches in lower case too, whereas the egg's
    // name matches in capitals but not in mixed case.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    EXPECT_EQ(reveal(lower.c_str()), std::pair(true, false));
    EXPECT_EQ(reveal("REVIDOVAVU"), std::pair(false, true));
    EXPECT_EQ(reveal("Revidovavu"), std::pair(false, false));

    Object& bumper = create("Bumper");
    auto& wall = bumper.add<engine::Collider2D>();
    wall.setEnabled(false);
    auto& menuBall = ball({0, 0}).add<games::menuBallPlayerControler>();
    menuBall.active = false;
    auto& clicks = create("Clicks").add<games::EasterClick>();
    clicks.ball = menuBall;
    clicks.colliders = {bumper};
    // The counter is static, so it is set to zero to make the three taps below the whole count.
    // They are enough for EasterTrySetBallActive to activate the ball and enable the wall's
    // collider; play then clears the count.
    games::EasterClick::currentClick = 0;
    for (int tap = 0; tap < 3; ++tap)
        clicks.addClick();
    clicks.EasterTrySetBallActive();
    EXPECT_TRUE(menuBall.active);
    EXPECT_TRUE(wall.enabled());

    clicks.play();
    EXPECT_EQ(games::EasterClick::currentClick, 0);
}

} // namespace
