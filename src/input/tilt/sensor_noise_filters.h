#pragma once

#include "engine/math/vector.h"

namespace input {

/// Smooths the tilt with an exponential moving average that starts from zero. Whoever smooths owns one; its time
/// constant is in calls, not in seconds.
class SensorNoiseFilters {
public:
    float EMAalpha = 0; ///< The weight of a new sample. While 0 or less, each call takes it from the stored settings.

    /// Takes in one sample and returns the scaled average.
    engine::Vec2 GlobalLowPass(engine::Vec2 xy);
    /// Scales the output per axis; a negative scale inverts it.
    void setRemapVals(engine::Vec2 scale) { increaseBy = scale; }

private:
    engine::Vec2 increaseBy{1, 1};
    engine::Vec2 lastEMA;
};

/// The smoothing factor in the stored settings, or its default.
float storedSmoothingFactor();

} // namespace input
