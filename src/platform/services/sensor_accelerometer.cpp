#include "platform/services/sensor_accelerometer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

#include <cmath>

namespace platform {
namespace {

constexpr float standardGravity = 9.80665f; ///< Metres per second squared.

/// How far the picture is turned from the device's own upright.
float screenTurnRadians() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int degrees = screen ? screen->angleBetween(screen->nativeOrientation(), screen->orientation()) : 0;
    return qDegreesToRadians(static_cast<float>(degrees));
}

} // namespace

SensorAccelerometer::SensorAccelerometer() {
    QObject::connect(&sensor_, &QSensor::readingChanged, [this] { hasReading_ = true; });
    sensor_.start();
}

engine::Vec3 SensorAccelerometer::acceleration() const {
    if (!hasReading_)
        return standIn_.acceleration();
    // The sensor reports the force that holds the device up, which is opposite to the pull.
    const QAccelerometerReading& reading = *sensor_.reading();
    const engine::Vec3 pull = engine::Vec3(reading.x(), reading.y(), reading.z()) / -standardGravity;
    const float turn = screenTurnRadians();
    return {pull.x * std::cos(turn) + pull.y * std::sin(turn), pull.y * std::cos(turn) - pull.x * std::sin(turn),
            pull.z};
}

} // namespace platform
