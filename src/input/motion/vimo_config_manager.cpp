/*
 * Reduces a two-axis tilt to one position: the ratio is smoothed, the sensor's axis is picked, and
 * the sign is flipped if the configuration asks for it. Each player has a separate filter, so
 * reading one does not advance the other's average.
 */
#include "input/motion/vimo_config_manager.h"

#include "core/utilities/math_utils.h"
#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "input/tilt/accel_manager_new.h"

namespace input {

void VimoConfigManager::onCreate() {
    // A later copy removes its whole object, so the first one's configuration and averages survive
    // a scene being loaded again.
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = this;
    object().keepAcrossScenes();
}

float VimoConfigManager::GetSensorPosition(bool isPlayerTwo) {
    return inverted(smoothedPosition(isPlayerTwo));
}

float VimoConfigManager::GetUnmappedSensorPosition() {
    const engine::Vec2 range = CurrentConfig.SensorConfig.SensorActiveRange;
    // This advances the same average as `GetSensorPosition` does for player one, so calling both
    // in one frame smooths twice.
    return inverted(engine::blend(range.x, range.y, core::MathUtils::NormalizeLerp(smoothedPosition(false))));
}

float VimoConfigManager::GetRawSensorPosition() const {
    return alongSensor(AccelManagerNew::getClampedAngleAsRatio());
}

void VimoConfigManager::SetSensorMinMaxValues(engine::Vec2 range) {
    // For a vertical sensor both ends change sign: -0.5 to 0.8 becomes 0.5 to -0.8. The range is
    // saved below without that change, so the overload without arguments can apply it again and
    // get the same result.
    sensorNoiseFilters.setRemapVals(CurrentConfig.IsHorizontalSensor() ? range : -range);
    CurrentConfig.SensorConfig.SensorCurrentRange = range;
}

float VimoConfigManager::smoothedPosition(bool isPlayerTwo) {
    if (isPlayerTwo)
        return alongSensor(sensorNoiseFiltersPlayer2.GlobalLowPass(AccelManagerNew::getClampedAngleAsRatioPlayer2()));
    return alongSensor(sensorNoiseFilters.GlobalLowPass(AccelManagerNew::getClampedAngleAsRatio()));
}

} // namespace input
