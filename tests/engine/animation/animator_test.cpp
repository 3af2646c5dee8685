/*
 * Drives an Animator with three states through whole engine frames and reads the outcome from the
 * object's x position and from what the callbacks leave in heard and rounds. The states pose x in
 * separate ranges, 0 to 1, 10 to 20 and 30 to 40, so x alone tells which state is posing and how
 * far it has got. The curve test needs no engine and calls Curve directly.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        animator.addState({.name = "Idle", .loop = true, .pose = slide(0, 1), .events = {{1, [this] { ++rounds; }}}});
        // The end event is listed before the start event on purpose: events must fire by their
        // time, not by their place in the list.
        animator.addState({.name = "Jump",
                           .length = 0.5f,
                           .pose = slide(10, 20),
                           .events = {{0.5f, [this] { heard += "end "; }}, {0, [this] { heard += "start "; }}},
                           .onEnter = [this] { heard += "enter "; },
                           .next = "Idle"});
        animator.addState({.name = "Hurt", .length = 0.1f, .pose = slide(30, 40)});
        runFrames();
    }

    static PoseFunction slide(float from, float to) { return poses::position({{0, {from, 0, 0}}, {1, {to, 0, 0}}}); }
    float x() const { return object.position().x; }

    Object& object = create();
    Animator& animator = object.add<Animator>();
    std::string heard;
    int rounds = 0;
};

TEST_F(AnimatorTest, LoopsFiresEventsOnceAndMovesOn) {
    // Two and a half rounds of a one-second loop leave x halfway at 0.5 and pass the event at the
    // end of the round twice.
    runSeconds(2.5);
    EXPECT_NEAR(x(), 0.5f, 0.001f);
    EXPECT_EQ(rounds, 2);

    EXPECT_FALSE(animator.play("Fly"));
    EXPECT_TRUE(animator.play("Jump"));
    EXPECT_EQ(animator.stateLength(), 0.5f);
    runSeconds(0.7);
    EXPECT_EQ(heard, "enter start end ");
    EXPECT_EQ(animator.stateName(), "Idle");
}

TEST_F(AnimatorTest, TriggersWaitForTheirStateAndFlagsHold) {
    animator.onFlag("hit", true, Animator::anyState, "Hurt").onFlag("hit", false, "Hurt", "Idle");
    animator.onTrigger("jump", "Idle", "Jump");
    animator.setFlag("hit", true);
    animator.setTrigger("jump");
    // Hurt reaches 40 after 0.1 s and holds it. A flag rule that entered Hurt again on each frame
    // would keep x near 30.
    runSeconds(0.5);
    EXPECT_EQ(x(), 40);

    animator.setFlag("hit", false);
    // Clearing the flag leads back to Idle, where the waiting trigger starts Jump. Jump is heard
    // once, so the trigger is used up by then.
    runSeconds(2);
    EXPECT_EQ(heard, "enter start end ");
}

TEST_F(AnimatorTest, HoldsItsPoseWhenStoppedDisabledOrPaused) {
    animator.speed = 0;
    // The start point is a fraction of the state: half of the way from 10 to 20 is 15.
    animator.play("Jump", 0.5f);
    runFrames(5);
    EXPECT_EQ(x(), 15);

    animator.speed = 1;
    animator.setEnabled(false);
    runFrames(5);
    animator.setEnabled(true);
    app.time.setScale(0);
    runFrames(5);
    EXPECT_EQ(x(), 15);

    animator.realTime = true;
    // With realTime set, the time scale of 0 no longer holds it: 0.1 s of a 0.5 s state is a
    // fifth, which adds 2 to 15.
    runSeconds(0.1);
    EXPECT_NEAR(x(), 17, 0.001f);
}

TEST_F(AnimatorTest, RestartsWhenReactivated) {
    animator.play("Hurt");
    runFrames(3);
    object.setActive(false);
    object.setActive(true);
    runFrames();
    EXPECT_EQ(animator.stateName(), "Idle");
    EXPECT_EQ(x(), 0);
}

TEST(CurveTest, BlendsBetweenKeysAndHoldsBeyondThem) {
    // The keys are out of order, so the curve has to sort them before it can blend.
    const Curve curve({{2, 0}, {0, 0}, {1, 10}});
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.25f, 2.5f}, {1.0f, 10.0f}, {1.5f, 5.0f}, {3.0f, 0.0f}})
        EXPECT_FLOAT_EQ(curve.evaluate(time), value);
    // Smoothstep at a quarter is 3/16 - 2/64 = 0.15625, and 32 times that is 5.
    EXPECT_FLOAT_EQ(Curve::easeInOut({0, 0}, {1, 32}).evaluate(0.25f), 5);
    EXPECT_EQ(Curve().evaluate(1), 0);
}

} // namespace
} // namespace engine
