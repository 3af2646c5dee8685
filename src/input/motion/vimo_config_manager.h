#pragma once

#include "engine/scene/component.h"
#include "input/motion/vimo_config.h"
#include "input/tilt/sensor_noise_filters.h"

namespace input {

/// Turns the tilt into the one-axis position that steers the motion games. The first one created lives for the run,
/// and so do its running averages.
class VimoConfigManager : public engine::Component {
public:
    enum class WorkingAxis { Auto, Vertical, Horizontal };

    static inline engine::Handle<VimoConfigManager> Instance;
    static bool IsConfigured() { return static_cast<bool>(Instance); }

    VimoConfig CurrentConfig;

    /// The smoothed position in [-1, 1]. Each call advances that player's average.
    float GetSensorPosition(bool isPlayerTwo = false);
    /// Player one's smoothed position within `SensorActiveRange`.
    float GetUnmappedSensorPosition();
    /// Player one's position, neither smoothed nor inverted.
    float GetRawSensorPosition() const;

    void SetSensorMinMaxValues() { SetSensorMinMaxValues(CurrentConfig.SensorConfig.SensorCurrentRange); }
    void SetSensorMinMaxValues(engine::Vec2 range);

    static float GetSensorAxis(engine::Vec2 xy, WorkingAxis axis) {
        return axis == WorkingAxis::Horizontal ? xy.x : xy.y;
    }

    void onCreate() override;

private:
    float alongSensor(engine::Vec2 xy) const { return CurrentConfig.IsHorizontalSensor() ? xy.x : xy.y; }
    float inverted(float position) const {
        return CurrentConfig.SensorConfig.InvertSensorDirection ? -position : position;
    }
    float smoothedPosition(bool isPlayerTwo);

    SensorNoiseFilters sensorNoiseFilters;
    SensorNoiseFilters sensorNoiseFiltersPlayer2;
};

} // namespace input
