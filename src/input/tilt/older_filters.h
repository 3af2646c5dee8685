#pragma once

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/services/time.h"

#include <array>
#include <utility>

namespace input {

/// The filters that the two older tilt managers have in common. `Manager` supplies `getXYboardCut` and `emaFactor`,
/// and each manager gets state of its own, which lasts for the run.
template <class Manager>
class OlderFilters {
public:
    using Vec2 = engine::Vec2;

    static inline Vec2 fixCenter; ///< In the units of the board cut.

    static void setFixCenter(float x, float y) { fixCenter = {x, y}; }

    /// The mean of the last 60 samples, which start as zeros.
    static Vec2 getXYsma(Vec2 sample) {
        sum_ += sample - averaged_.exchange(sample);
        return sum_ / static_cast<float>(ringSize);
    }

    static Vec2 getXYema(Vec2 sample) {
        const float factor = Manager::emaFactor();
        return average_ = (1 - factor) * average_ + factor * sample;
    }

    /// Per axis, the value nearest to zero among the last 60 samples.
    static Vec2 getXYsmmL(Vec2 sample) {
        recent_.exchange(sample);
        for (const Vec2& earlier : recent_.samples)
            for (int axis : {0, 1})
                if (std::abs(earlier[axis]) < std::abs(sample[axis]))
                    sample[axis] = earlier[axis];
        return sample;
    }

    /// What a high-pass filter takes out of the signal.
    static Vec2 getXYdcBlocked(Vec2 sample) {
        constexpr float pole = 0.89f;
        highPassed_ = sample + pole * highPassed_ - std::exchange(previousSample_, sample);
        return sample - highPassed_;
    }

    /// Follows only when the length has changed by more than a step.
    static Vec2 getXYsteps(Vec2 sample) {
        if (std::abs(glm::length(sample) - glm::length(stepped_)) > step)
            stepped_ = sample;
        return stepped_;
    }

    /// The same for each axis by itself.
    static Vec2 getXYstepsInd(Vec2 sample) {
        for (int axis : {0, 1})
            if (std::abs(sample[axis] - steppedPerAxis_[axis]) > step)
                steppedPerAxis_[axis] = sample[axis];
        return steppedPerAxis_;
    }

    static Vec2 getXYmovingAvg() { return getXYsma(Manager::getXYboardCut()); }
    static Vec2 getXYexpmovingAvg() { return getXYema(Manager::getXYboardCut()); }
    static Vec2 getXYmovingMedianL() { return getXYsmmL(Manager::getXYboardCut()); }

    static Vec2 getXYDCblockedStepsSMALerp() {
        constexpr float sharePerSecond = 3;
        const Vec2 goal = getXYdcBlocked(getXYsteps(getXYmovingAvg()));
        return eased_ = engine::blend(eased_, goal, engine::time().delta() * sharePerSecond);
    }

private:
    static constexpr std::size_t ringSize = 60;
    static constexpr float step = 0.1f;

    struct Ring {
        std::array<Vec2, ringSize> samples;
        std::size_t position = 0;

        /// Stores a sample in place of the oldest, which it returns.
        Vec2 exchange(Vec2 sample) {
            position = (position + 1) % ringSize;
            return std::exchange(samples[position], sample);
        }
    };

    static inline Ring averaged_{}, recent_{};
    static inline Vec2 sum_, average_, highPassed_, previousSample_, stepped_, steppedPerAxis_, eased_;
};

} // namespace input
