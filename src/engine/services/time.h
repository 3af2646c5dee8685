#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. "Real" time ignores the time scale; both advance only with frames.
class Time {
public:
    static constexpr float step = 0.02f;
    static constexpr int framesPerSecond = 60;

    /// Scaled length of this frame; inside a physics step, the step's length.
    float delta() const { return inStep_ ? step : delta_; }
    float realDelta() const { return realDelta_; }
    /// Since the app started.
    double now() const { return now_; }
    double realNow() const { return realNow_; }
    std::uint64_t frame() const { return frame_; }
    bool inStep() const { return inStep_; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float stepShare() const { return static_cast<float>(owed_ / step); }

    /// 0 pauses. Stays as set across scene changes.
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    void advance(double realSeconds);
    /// Takes one physics step off the time that is owed, if a whole one is.
    bool takeStep();

    double now_ = 0;
    double realNow_ = 0;
    double owed_ = 0;
    std::uint64_t frame_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    bool inStep_ = false;
};

Time& time();

} // namespace engine
