/*
 * Checks the frame-time statistics of the profiler with made-up frames and a made-up clock. A case
 * sets the warm-up length with Initialize, sends frames through play, closes with Finish and reads
 * the results. Warm-up frames stay out of the statistics, and sampling ends by itself once the
 * buffer is full.
 */
#include "ballmaze/play/performance_profiler.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

using Profiler = PerformanceProfiler;

/// Feeds frames of the given lengths, the real clock running with them from `start`.
void play(Profiler& profiler, const std::vector<float>& frames, float start = 10) {
    float now = start;
    for (const float frame : frames)
        profiler.SampleFrame(frame, now += frame);
}

TEST(Profiler, SkipsTheWarmUpAndSumsTheSampledFrames) {
    Profiler profiler;
    profiler.Initialize(2);
    play(profiler, {5, 5, 0.04f, 0.01f, 0.03f, 0.02f});
    profiler.Finish(10.2f);
    const Profiler::PerformanceData data = profiler.GetDataSnapshot();
    EXPECT_FLOAT_EQ(data.minFrameTime, 0.01f);
    EXPECT_FLOAT_EQ(data.maxFrameTime, 0.04f);
    EXPECT_FLOAT_EQ(data.meanFrameTime, 0.025f);
    EXPECT_FLOAT_EQ(data.medianFrameTime, 0.03f) << "the upper of the two middle samples";
    // The deviations from 0.025 are 0.015, 0.015, 0.005 and 0.005. Their squares add up to 0.0005,
    // and the root of 0.0005 / 4 is 0.01118; dividing by 3 would give 0.01291.
    EXPECT_NEAR(data.frameTimeStdDev, 0.01118f, 1e-5f) << "divided by the count";
    EXPECT_FLOAT_EQ(data.totalSamples, 4);
    // Timed from the end of the first sampled frame to the finish.
    EXPECT_NEAR(data.totalTime, 10.2f - 10.04f - 10, 1e-4f);
    EXPECT_NEAR(data.fps, 4 / data.totalTime, 1e-2f);
    EXPECT_FALSE(profiler.isRunning);
}

TEST(Profiler, StopsAtItsBufferAndReportsNothingWithoutSamples) {
    Profiler profiler;
    profiler.Initialize(0);
    constexpr float kFrame = 1.0f / 64; // Sums exactly in float32.
    play(profiler, std::vector<float>(1000, kFrame));
    EXPECT_EQ(profiler.bufferIndex, Profiler::BufferLength);
    profiler.Finish(99);
    EXPECT_FLOAT_EQ(profiler.data.totalSamples, 900);
    EXPECT_FLOAT_EQ(profiler.data.frameTimeStdDev, 0) << "identical frames";
    EXPECT_NEAR(profiler.data.totalTime, 899 * kFrame, 1e-3f) << "ended by the 900th frame, not the finish";

    const Profiler::PerformanceData before = profiler.data;
    profiler.Initialize(60);
    play(profiler, std::vector<float>(60, 0.02f));
    // The 60 frames are used up by the warm-up of 60, so this finish has no samples and must leave
    // the earlier results in place.
    profiler.Finish(200);
    EXPECT_TRUE(profiler.isRunning) << "still warming up, so nothing to sum";
    EXPECT_FLOAT_EQ(profiler.data.meanFrameTime, before.meanFrameTime);
}

} // namespace
} // namespace Marblo
