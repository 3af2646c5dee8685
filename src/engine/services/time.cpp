#include "engine/services/time.h"

#include <algorithm>

namespace engine {
namespace {

/// After a longer stall the game goes on from where it was, instead of jumping ahead.
constexpr double longestFrame = 0.25;
constexpr int mostStepsInAFrame = 20;

} // namespace

void Time::advance(double realSeconds) {
    const double scaled = std::min(realSeconds, longestFrame) * scale_;
    ++frame_;
    realDelta_ = static_cast<float>(realSeconds);
    realNow_ += realSeconds;
    delta_ = static_cast<float>(scaled);
    now_ += scaled;
    owed_ = std::min(owed_ + scaled, double{step} * mostStepsInAFrame);
}

bool Time::takeStep() {
    inStep_ = owed_ >= step;
    if (inStep_)
        owed_ -= step;
    return inStep_;
}

} // namespace engine
