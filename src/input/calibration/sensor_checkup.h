#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/tilt/sensor_noise_filters.h"

namespace input {

/// Shows what player one's board is sending.
class SensorCheckup : public engine::Component {
public:
    engine::Handle<engine::Text> text1, text2, text3;         ///< The accelerometer, the gyroscope and the battery.
    engine::Handle<engine::Slider> xSlider, ySlider, zSlider; ///< In g.
    engine::Handle<engine::Slider> xSliderCleaned, ySliderCleaned; ///< The smoothed tilt ratio.

    void RequestGyro();
    void StopGyro();
    /// The level is shown two seconds later.
    void RequestBatt();

    void onUpdate() override;

private:
    void updateBattText();

    SensorNoiseFilters smoother_;
};

} // namespace input
