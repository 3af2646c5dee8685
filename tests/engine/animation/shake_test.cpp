/*
 * Runs Shake and GrowIn over real frames and checks the local position or scale they write on
 * their object, both on the way and after they finish, when the object must be back at exactly its
 * own values.
 */
#include "engine/animation/grow_in.h"
#include "engine/animation/shake.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using ShakeTest = testing_support::EngineTest;
using GrowInTest = testing_support::EngineTest;

TEST_F(ShakeTest, StaysWithinItsRadiusAndReturnsToTheRestItHadBeforeAnyShake) {
    const Vec3 rest{1, 2, -3};
    Object& camera = create("Camera", rest);
    auto& shake = camera.add<Shake>();
    runFrames(1);

    shake.start(0.15f, 0.15f);
    runSeconds(0.05);
    EXPECT_NE(camera.localPosition(), rest);
    EXPECT_LE(glm::distance(camera.localPosition(), rest), 0.15f + 1e-5f);
    // A second knock lands while the camera is off its rest: it must not become the new rest.
    shake.start(0.15f, 0.15f);
    runSeconds(0.1);
    // The first shake would run out at 0.15 s, but the second began at 0.05 s and lasts until 0.2
    // s.
    EXPECT_TRUE(shake.shaking());
    runSeconds(0.1);
    EXPECT_FALSE(shake.shaking());
    // The comparison is exact, so the rest has to be put back as stored, not reached by undoing
    // offsets.
    EXPECT_EQ(camera.localPosition(), rest);
}

TEST_F(GrowInTest, EasesFromNothingToTheObjectsOwnScale) {
    Object& sprout = create("Sprout");
    sprout.setLocalScale({-2, 1, 1});
    sprout.add<GrowIn>().seconds = 0.5f;
    runFrames(2);
    // The y scale ends at 1, so it reads directly as the share of growth done.
    const float early = sprout.localScale().y;
    EXPECT_LT(early, 0.2f);
    EXPECT_GT(early, 0);
    runSeconds(0.2);
    EXPECT_GT(sprout.localScale().y, 0.5f) << "eases out: most of the growth comes first";
    runSeconds(0.4);
    EXPECT_EQ(sprout.localScale(), Vec3(-2, 1, 1)) << "a mirrored object stays mirrored";
}

} // namespace
