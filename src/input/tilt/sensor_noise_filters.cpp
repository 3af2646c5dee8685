/*
 * Keeps a running average of the tilt and reads the stored weight that it and the older managers
 * use for a new sample.
 */
#include "input/tilt/sensor_noise_filters.h"

#include "core/constants.h"
#include "core/stored_setting_keys.h"
#include "engine/services/settings.h"

#include <cmath>

namespace input {

engine::Vec2 SensorNoiseFilters::GlobalLowPass(engine::Vec2 xy) {
    if (EMAalpha <= 0)
        EMAalpha = storedSmoothingFactor();
    // The average is kept unscaled, so a new scale applies at once. With a weight of 0.25, samples
    // of 1 give 0.25, then 0.4375.
    lastEMA = (1 - EMAalpha) * lastEMA + EMAalpha * xy;
    return lastEMA * increaseBy;
}

float storedSmoothingFactor() {
    constexpr float fallback = core::Constants::DEFAULT_EMA_SENSITINITY;
    const float factor = engine::settings().getFloat(core::StoredSettingKeys::PREF_EMA_SENSITIVITY_NEW, fallback);
    // Above 1 the average would overshoot every sample.
    return std::isfinite(factor) && factor <= 1 ? factor : fallback;
}

} // namespace input
