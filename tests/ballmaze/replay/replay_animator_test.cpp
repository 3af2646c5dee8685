/*
 * Steps a replay ghost by hand through a two-sample replay and checks where it stands after a
 * step. The fixture builds the ghost stopped at its first sample; Play lets onStep move it, and
 * the end of the data either finishes it or, when looping, rewinds it.
 */
#include "ballmaze/play/replay_animator.h"

#include "support/engine_test.h"

#include <glm/gtc/quaternion.hpp>

namespace Marblo {
namespace {

class Ghost : public testing_support::EngineTest {
protected:
    /// Two samples four steps apart: from the origin facing ahead to four units along x, turned a quarter about y.
    ReplayAnimator& ghost() {
        // Created away from the origin, so that standing at the origin later proves the replay
        // data placed it.
        engine::Object& object = create("Ghost", {9, 9, 9});
        auto& animator = object.add<ReplayAnimator>();
        runFrames(1);
        const engine::Quat quarter = glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 1, 0));
        animator.SetReplayData(ReplayData("Hof", 0, {{0, {0, 0, 0}, {}, {}, {}}, {4, {4, 0, 0}, quarter, {}, {}}}, {}));
        return animator;
    }
};

TEST_F(Ghost, GlidesBetweenSamplesAndFinishesOnceAtTheEnd) {
    ReplayAnimator& animator = ghost();
    EXPECT_EQ(animator.object().position(), engine::Vec3(0, 0, 0)) << "set at the first sample";
    int finished = 0;
    animator.FinishEvent().add([&finished] { ++finished; });
    animator.onStep();
    EXPECT_EQ(animator.object().position(), engine::Vec3(0, 0, 0)) << "a stopped ghost stays";

    animator.Play();
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        animator.onStep();
        EXPECT_NEAR(animator.object().position().x, x, 1e-5f);
        // Step 2 of 4 is halfway, so half of the 90 degree turn is done.
        if (x == 2.0f) {
            EXPECT_NEAR(glm::degrees(glm::angle(animator.object().rotation())), 45.0f, 0.01f);
        }
    }
    animator.onStep();
    EXPECT_EQ(animator.animState, ReplayAnimator::AnimState::Finished);
    // A further step after the finish must not raise the event again.
    animator.onStep();
    EXPECT_EQ(finished, 1);
}

TEST_F(Ghost, ALoopingGhostStartsOverAndStopRewinds) {
    ReplayAnimator& animator = ghost();
    animator.shouldLoop = true;
    animator.Play();
    // The first five steps show timestamps 0 to 4, the sixth rewinds, and the seventh shows 0
    // again and moves on to 1.
    for (int step = 0; step < 7; ++step)
        animator.onStep();
    EXPECT_EQ(animator.animState, ReplayAnimator::AnimState::Playing);
    EXPECT_EQ(animator.timestamp, 1) << "five steps, a rewind, then the first again";
    EXPECT_NEAR(animator.object().position().x, 0, 1e-5f);

    animator.Stop();
    EXPECT_EQ(animator.animState, ReplayAnimator::AnimState::Stop);
    EXPECT_EQ(animator.timestamp, 0);
    EXPECT_EQ(animator.positionDataIndex, 0);
}

} // namespace
} // namespace Marblo
