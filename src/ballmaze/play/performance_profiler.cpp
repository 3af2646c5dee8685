/*
 * Gathers frame times into a fixed buffer and reduces them to summary figures once. onUpdate feeds
 * frames to SampleFrame, which counts bufferIndex up from its warm-up value, so one counter serves
 * as warm-up countdown, write position and sample count. Finish reads that count, fills data and
 * clears isRunning, after which sampling and further Finish calls do nothing until Initialize runs
 * again.
 */
#include "ballmaze/play/performance_profiler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Marblo {

namespace {
constexpr float kLargest = std::numeric_limits<float>::max();
}

void PerformanceProfiler::Initialize(int delay) {
    bufferIndex = -delay;
    startTime = endTime = 0;
    isRunning = true;
    // The extremes start reversed, so that the first measured frame replaces both.
    data.minFrameTime = kLargest;
    data.maxFrameTime = -kLargest;
}

void PerformanceProfiler::onUpdate() {
    SampleFrame(engine::time().delta(), static_cast<float>(engine::time().realNow()));
}

void PerformanceProfiler::SampleFrame(float frameTime, float realTime) {
    if (!isRunning || bufferIndex >= BufferLength)
        return;
    if (bufferIndex >= 0) {
        if (startTime == 0)
            startTime = realTime;
        data.minFrameTime = std::min(data.minFrameTime, frameTime);
        data.maxFrameTime = std::max(data.maxFrameTime, frameTime);
        frameTimeBuffer[static_cast<std::size_t>(bufferIndex)] = frameTime;
    }
    // With a delay of 2 the index runs -2, -1, 0: two frames are skipped and the third fills slot
    // 0. Filling the last slot fixes endTime, so a later Finish does not count the time after it.
    if (++bufferIndex == BufferLength)
        endTime = realTime;
}

void PerformanceProfiler::Finish(float realTime) {
    if (!isRunning || bufferIndex < 1)
        return;
    isRunning = false;
    if (endTime == 0)
        endTime = realTime;
    const int n = bufferIndex;
    const float duration = endTime - startTime;
    const auto samples = static_cast<float>(n);
    data.fps = samples / duration;
    data.totalTime = duration;
    data.totalSamples = samples;

    const auto end = frameTimeBuffer.begin() + n;
    float sum = 0;
    for (auto it = frameTimeBuffer.begin(); it != end; ++it)
        sum += *it;
    data.meanFrameTime = sum / samples;
    float squares = 0;
    for (auto it = frameTimeBuffer.begin(); it != end; ++it)
        squares += (data.meanFrameTime - *it) * (data.meanFrameTime - *it);
    // The squares are divided by n, not n - 1, so a single sample gives 0.
    data.frameTimeStdDev = std::sqrt(squares / samples);

    // Unused slots sort to the end, so the median is that of the samples alone (the upper one for an even count).
    std::fill(end, frameTimeBuffer.end(), kLargest);
    // Sorting loses the frame order and must come after the passes above, which read the first n
    // slots.
    std::sort(frameTimeBuffer.begin(), frameTimeBuffer.end());
    data.medianFrameTime = frameTimeBuffer[static_cast<std::size_t>(n / 2)];
}

} // namespace Marblo
