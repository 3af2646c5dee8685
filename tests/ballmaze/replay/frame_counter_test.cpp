/*
 * Checks the frame rate display, first by feeding it times by hand and then by letting the engine
 * drive it.
 */
#include "ballmaze/play/frame_counter.h"

#include "support/engine_test.h"

namespace Marblo {
namespace {

class FrameCounting : public testing_support::EngineTest {};

TEST_F(FrameCounting, ShowsNoughtUntilASecondHasPassedThenTheFramesOfThatSecond) {
    FrameCounter counter;
    for (int frame = 1; frame <= 10; ++frame) {
        counter.CountFrame(0.1f * static_cast<float>(frame));
        EXPECT_EQ(counter.Label(), "0fps");
    }
    // The first time beyond a full second: it publishes the 10 and sets the count back to 0.
    counter.CountFrame(1.05f);
    EXPECT_EQ(counter.Label(), "10fps");
    EXPECT_EQ(counter.frameCount, 0);
    counter.CountFrame(1.5f);
    EXPECT_EQ(counter.Label(), "10fps") << "held until the next second is over";
}

TEST_F(FrameCounting, CountsTheEnginesFramesInLargeWhiteText) {
    auto& counter = create("Counter").add<FrameCounter>();
    runSeconds(2.5);
    EXPECT_EQ(counter.style.style.size, FrameCounter::kFontSize);
    EXPECT_EQ(counter.style.text, engine::colors::white);
    // The counted second needn't line up with the run, hence the tolerance.
    EXPECT_NEAR(counter.currentlyDisplayedFrames, engine::Time::framesPerSecond, 2);
}

} // namespace
} // namespace Marblo
