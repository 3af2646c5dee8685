#pragma once

#include "engine/services/accelerometer.h"

#include <QAccelerometer>

namespace platform {

/// The device's own sensor; the stand-in for as long as that gives no reading.
class SensorAccelerometer : public engine::Accelerometer {
public:
    SensorAccelerometer();

    engine::Vec3 acceleration() const override;

private:
    QAccelerometer sensor_;
    bool hasReading_ = false;
    engine::StandInAccelerometer standIn_;
};

} // namespace platform
