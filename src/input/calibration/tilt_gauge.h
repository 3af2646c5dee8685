#pragma once

#include "engine/ui/widget.h"
#include "input/tilt/sensor_noise_filters.h"

namespace input {

/// A spirit level for player one's tilt ratio: rings in `color`, whose rim is the maximum angle, and a ball.
class TiltGauge : public engine::Widget {
public:
    engine::Color faceColor, ballColor, centreColor;

    void onCreate() override;
    void onUpdate() override;
    void paint(engine::Painter& painter) const override;

private:
    SensorNoiseFilters smoother_;
    engine::Vec2 tilt_;
};

} // namespace input
