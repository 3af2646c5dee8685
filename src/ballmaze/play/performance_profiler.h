#pragma once

#include "engine/scene/component.h"
#include "engine/services/time.h"

#include <array>
#include <cstdint>

namespace Marblo {

/// Samples the frame times of a stretch of play after a warm-up, and sums them up once at the end.
class PerformanceProfiler : public engine::Component {
public:
    static constexpr int BufferLength = 900; ///< At most this many frames are measured.

    /// A summary of one measured stretch; times in seconds.
    struct PerformanceData {
        std::int32_t levelIndex = 0;
        float minFrameTime = 0, maxFrameTime = 0, meanFrameTime = 0, medianFrameTime = 0, frameTimeStdDev = 0;
        float fps = 0, totalTime = 0, totalSamples = 0;
    };

    std::array<float, BufferLength> frameTimeBuffer{}; ///< Made once with the component and reused.
    int bufferIndex = 0;                               ///< Negative while warming up.
    float startTime = 0, endTime = 0;                  ///< Real seconds since start-up; 0 until known.
    bool isRunning = false;
    PerformanceData data;

    /// Starts measuring after `delay` frames; may be called again at any time.
    void Initialize(int delay);
    /// Summarises the frames sampled so far and stops; nothing happens when none was.
    void Finish() { Finish(static_cast<float>(engine::time().realNow())); }
    void Finish(float realTime);
    PerformanceData GetDataSnapshot() const { return data; }

    /// One rendered frame of `frameTime` scaled seconds, ending at `realTime`.
    void SampleFrame(float frameTime, float realTime);
    void onUpdate() override;
};

} // namespace Marblo
