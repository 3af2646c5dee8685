/*
 * Turns raw tilt readings into the two clamped angles that steer the game. Each reading goes into
 * a ring per axis, the ring's mean is scaled to degrees, and the result is cut to a limit. Both
 * helpers share the ring code but differ in their source, offsets and limits.
 */
#include "games/crop/helper.h"

#include "engine/services/accelerometer.h"
#include "engine/services/log.h"
#include "games/crop/crop_settings.h"
#include "input/tilt/accel_manager_new.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace games::crop {
namespace {

/// The tablet stands tilted back a little in use, which reads as half a g along z.
constexpr float tabletRestZ = 0.5f;
constexpr float gymMaxRL = 25, gymMaxFB = 10;

// Falls back to the built-in values while no Settings instance exists, so the helpers work without
// one.
const Tuning& tuning() {
    static const Tuning defaults;
    return Settings::Instance ? static_cast<const Tuning&>(*Settings::Instance) : defaults;
}

} // namespace

void cropLog(std::string_view text) {
    if (engine::log::infoEnabled())
        engine::log::info(fmt::format("{}: {}", Helper::LOGTAG, text));
}

// Divides by the whole ring, zeros included, so the angle eases in after a reset: with 12 slots, a
// first reading of 0.6 yields 0.05. The length is at least 1, which keeps the division and the
// modulo valid.
float Helper::addAndAverage(std::vector<float>& ring, std::size_t& next, float sample) {
    if (ring.empty())
        ring.assign(static_cast<std::size_t>(std::max(1, tuning().tiltSmoothFactor)), 0);
    next %= ring.size();
    ring[next] = sample;
    next = (next + 1) % ring.size();
    return std::accumulate(ring.begin(), ring.end(), 0.0f) / static_cast<float>(ring.size());
}

void Helper::UpdateAccelSmoothing() {
    const auto length = static_cast<std::size_t>(std::max(1, tuning().tiltSmoothFactor));
    accelValuesRL.assign(length, 0);
    accelValuesFB.assign(length, 0);
    valPointerRL = valPointerFB = 0;
}

// Every call stores a reading in both rings, so asking for RL and then FB through the getters
// advances them by two.
TiltAngles Helper::CalculateFinalTiltAngle() {
    const Tuning& with = tuning();
    engine::Vec2 sample;
    if (with.isVimoActive) {
        const engine::Vec2 ratio = input::AccelManagerNew::getClampedAngleAsRatio();
        sample = {ratio.x, -ratio.y};
    } else {
        const engine::Vec3 pull = engine::accelerometer().acceleration();
        sample = {pull.x, pull.z + tabletRestZ};
    }
    const float meanRL = addAndAverage(accelValuesRL, valPointerRL, sample.x);
    const float meanFB = addAndAverage(accelValuesFB, valPointerFB, sample.y);
    const float limitRL = with.current().maxTiltAngleRL;
    // The offset comes off before the clamp: on easy, a mean of 0.3 is 27 degrees, and an offset
    // of 5 leaves 22, within the limit of 25.
    const float rl = meanRL * with.tiltAngleForMaxAccelRL * with.tiltSensitivityRL - with.vimoErrorAngleRL;
    const float fb = meanFB * with.tiltAngleForMaxAccelFB * with.tiltSensitivityFB - with.vimoErrorAngleFB;
    return {std::clamp(rl, -limitRL, limitRL), std::clamp(fb, -with.maxTiltAngleFB, with.maxTiltAngleFB)};
}

// Hides the base method and does not override it, so a call through a Helper reference runs the
// base version. The limits here are fixed and ignore the difficulty.
TiltAngles GymModeHelperI::CalculateFinalTiltAngle() {
    const engine::Vec2 ratio = isPlayer2 ? input::AccelManagerNew::getClampedAngleAsRatioPlayer2()
                                         : input::AccelManagerNew::getClampedAngleAsRatio();
    const float meanRL = addAndAverage(accelValuesRL, valPointerRL, ratio.x);
    const float meanFB = addAndAverage(accelValuesFB, valPointerFB, ratio.y);
    return {std::clamp(meanRL * tiltSensitivityRL, -gymMaxRL, gymMaxRL),
            std::clamp(meanFB * tiltSensitivityFB, -gymMaxFB, gymMaxFB)};
}

} // namespace games::crop
