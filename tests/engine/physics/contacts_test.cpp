/*
 * Checks which contact events reach which component, and what queries find. The tests run in 2D
 * and in 3D; they attach a ContactLog with watch, step the physics and compare the string of
 * events, in which capitals are entries and small letters exits. Later tests change layers,
 * objects or the whole scene while contacts are going on, even from inside a hook.
 */
#include "physics_fixture.h"

namespace engine {
namespace {

template <class Space>
using ContactTest = PhysicsTest<Space>;
using Spaces = testing::Types<In2D, In3D>;
TYPED_TEST_SUITE(ContactTest, Spaces);

TYPED_TEST(ContactTest, ALandingBodyEntersKeepsStayingAndExits) {
    auto& below = this->watch(this->ground());
    auto& body = this->ball({2, 1, 0});
    auto& above = this->watch(body);
    // A disabled component still hears its contacts, as the checks on its events show.
    above.setEnabled(false);
    this->runSteps(300);
    EXPECT_THAT(above.firstImpact.point, IsNear(Vec3(2, 0, 0), 0.08f));
    // The normal points towards the one that hears of the contact, so the two sides get opposite
    // ones.
    EXPECT_THAT(above.firstImpact.normal, IsNear(axis::up, 0.001f));
    EXPECT_THAT(below.firstImpact.normal, IsNear(-axis::up, 0.001f));
    // A fall of 0.5 ends at the root of 2 * 9.81 * 0.5, about 3.1. With a mass of 1 the impulse is
    // about the same number.
    EXPECT_NEAR(above.firstImpact.relativeVelocity.y, 3.2f, 0.3f);
    EXPECT_NEAR(above.firstImpact.impulse, 3.2f, 0.5f);

    above.stays = 0;
    this->runSteps(10);
    // After almost six seconds at rest each step must still report the contact once.
    EXPECT_EQ(above.stays, 10);
    body.velocity.y = 5;
    this->runSteps(5);
    EXPECT_EQ(above.events, "Cc");
    EXPECT_EQ(below.events, "Cc");
}

TYPED_TEST(ContactTest, ChildCollidersBelongToTheBodyAbove) {
    this->ground();
    auto& body = this->ball({0, 3, 0});
    auto& foot = this->block({0, 1, 0}, {2, 1, 2});
    // The foot keeps its place in the world, 2 below the ball, and its underside is 2.5 below,
    // which is the height at which the body comes to rest.
    foot.object().setParent(&body.object());
    auto& onBody = this->watch(body);
    auto& onFoot = this->watch(foot);
    this->runSteps(60);
    EXPECT_NEAR(this->at(body).y, 2.5f, 0.03f);
    EXPECT_EQ(onBody.events, "C");
    EXPECT_EQ(onFoot.events, "C");

    foot.setEnabled(false);
    this->runSteps(60);
    // With the foot off, the body falls until its own ball of radius 0.5 carries it.
    EXPECT_NEAR(this->at(body).y, 0.5f, 0.03f);
}

TYPED_TEST(ContactTest, ATriggerInAMovingShrinkingTriggerExitsOnlyOnce) {
    auto& target = this->block({}, {4, 4, 4});
    auto& cursor = this->ball({1, 0, 0});
    cursor.setKinematic(true);
    target.isTrigger = cursor.object().template require<typename TypeParam::Collider>().isTrigger = true;
    auto& contacts = this->watch(cursor);
    for (int i = 0; i < 40; ++i) {
        target.object().setLocalScale(Vec3(1 - 0.01f * i));
        target.object().move({0.01f, 0, 0});
        this->runSteps();
    }
    EXPECT_EQ(contacts.events, "T");
    // The first of the 40 steps enters and the other 39 stay, although the target shrinks and
    // moves before each step.
    EXPECT_EQ(contacts.stays, 39);
    cursor.object().setPosition({9, 0, 0});
    this->runSteps();
    EXPECT_EQ(contacts.events, "Tt");
}

TYPED_TEST(ContactTest, SceneryTriggersOnlyWhenItMovesAgainstOtherScenery) {
    auto& floor = this->ground();
    auto& zone = this->block({}, {1, 1, 1});
    zone.isTrigger = true;
    zone.object().setParent(&floor.object());
    auto& contacts = this->watch(zone);
    auto& passer = this->block({0, 5, 0}, {0.2f, 0.2f, 0.2f});
    this->runSteps(2);
    // The zone moves along with its parent floor, so their overlap must not count as a contact.
    floor.object().move({0.1f, 0, 0});
    this->runSteps(2);
    EXPECT_EQ(contacts.events, "");
    // Neither of the two has a body; the move of the passer alone has to bring about the event.
    passer.object().setPosition({0, 0.3f, 0});
    this->runSteps(2);
    // Switching off a collider inside the zone counts as leaving it.
    passer.setEnabled(false);
    this->runSteps();
    EXPECT_EQ(contacts.events, "Tt");
}

TYPED_TEST(ContactTest, LayersAndPairsCanBeSwitchedOffWhileTouching) {
    auto& floor = this->ground();
    auto& byLayer = this->ball({-3, 0.5f, 0});
    auto& byPair = this->ball({0, 0.5f, 0});
    auto& kept = this->ball({3, 0.5f, 0});
    byLayer.object().layer = 8;
    this->runSteps(5);
    TypeParam::physics().setLayersCollide(0, 8, false);
    floor.ignore(byPair.object().template require<Collider>());
    this->runSteps(50);
    // A second of free fall is about 4.9, from 0.5 to below -4, so both must have begun to fall
    // right after the switch.
    EXPECT_LT(this->at(byLayer).y, -4);
    EXPECT_LT(this->at(byPair).y, -4);
    EXPECT_NEAR(this->at(kept).y, 0.5f, 0.02f);
}

TYPED_TEST(ContactTest, AHookMayDisableDestroyAndThrow) {
    // The coin is 3 wide and touches both balls in the same step. The first entry takes it away,
    // so the second ball must hear nothing.
    auto& coin = this->block({}, {3, 1, 1});
    coin.isTrigger = true;
    this->watch(coin).onEnter = [&](Collider&) {
        coin.object().setActive(false);
        coin.object().destroy();
        throw std::runtime_error("dropped");
    };
    auto& first = this->watch(this->ball({-1, 0, 0}, 0));
    auto& second = this->watch(this->ball({1, 0, 0}, 0));
    this->runSteps(3);
    // The exception ends up as one logged error and does not cost the first ball its own event.
    EXPECT_EQ(first.events, "T");
    EXPECT_EQ(second.events, "");
    EXPECT_EQ(this->log.takeErrors().size(), 1u);
}

TYPED_TEST(ContactTest, AHookMayChangeTheScene) {
    this->app.scenes.add("Next", [](Scene&) {});
    this->ground();
    const Handle<Body> body = this->ball({0, 0.6f, 0});
    this->watch(*body).onEnter = [](Collider&) { scenes().load("Next"); };
    // One long frame holds several steps, so the hook asks for the new scene while steps may still
    // be due. The ball needs about 0.14 s to fall the 0.1 to the ground.
    this->app.runFrame(0.25);
    this->runSteps(2);
    EXPECT_EQ(activeScene().name(), "Next");
    EXPECT_FALSE(body);
    // The old ground has to be gone from the physics as well, not only from the scene.
    EXPECT_FALSE(TypeParam::physics().castRay(Vec3(0, 5, 0), -axis::up));
}

TYPED_TEST(ContactTest, QueriesSeeMirroredTurnedAndFreshlyChangedColliders) {
    auto& physics = TypeParam::physics();
    auto& arm = this->block({}, {2, 1, 1});
    arm.offset.x = 2;
    arm.object().setLocalScale({-2, 1, 1});
    arm.object().layer = 3;
    this->runSteps();
    // The scale of -2 takes the offset to -4 and the width to 4, so the box spans -6 to -2.
    EXPECT_THAT(arm.bounds().min, IsNear(Vec3(-6, -0.5f, -0.5f), 0.001f));
    EXPECT_FALSE(physics.castRay(Vec3(), axis::right));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(physics.castRay(Vec3(-4, 0, 0), axis::right));

    // The quarter turn swings the box from the left to below the origin, with its near side at -2.
    // No step runs in between, so the queries have to notice the change themselves.
    arm.object().setLocalAngle(90);
    const auto hit = physics.castRay(Vec3(), -axis::up);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &arm);
    EXPECT_NEAR(hit->distance, 2, 0.01f);
    EXPECT_THAT(hit->normal, IsNear(axis::up, 0.01f));
    EXPECT_FALSE(physics.castRay(Vec3(), -axis::up, 1.9f));
    EXPECT_FALSE(physics.castRay(Vec3(), -axis::up, 9, {.layers = layerBit(2)}));

    arm.isTrigger = true;
    EXPECT_FALSE(physics.castRay(Vec3(), -axis::up, 9, {.triggers = false}));
    EXPECT_THAT(physics.overlapping(typename TypeParam::Round{0.1f}, Vec3(0, -4, 0)), testing::ElementsAre(&arm));
    arm.shape = typename TypeParam::Round{0.25f};
    // Even doubled by the scale, the new shape reaches only 0.5 from -4, so -5 is clear, while the
    // old box went down to -6.
    EXPECT_THAT(physics.overlapping(typename TypeParam::Round{0.1f}, Vec3(0, -5, 0)), testing::IsEmpty());
}

} // namespace
} // namespace engine
