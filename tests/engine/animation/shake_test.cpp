#include "engine/animation/shake.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using ShakeTest = testing_support::EngineTest;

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
    EXPECT_TRUE(shake.shaking());
    runSeconds(0.1);
    EXPECT_FALSE(shake.shaking());
    EXPECT_EQ(camera.localPosition(), rest);
}

} // namespace
