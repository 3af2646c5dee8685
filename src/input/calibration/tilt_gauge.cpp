/*
 * Draws the smoothed tilt as a ball on a round dial. `onUpdate` advances the average and `paint`
 * only reads the result, so extra repaints do not change the smoothing.
 */
#include "input/calibration/tilt_gauge.h"

#include "input/tilt/accel_manager_new.h"

namespace input {
namespace {

/// Quick whatever the user's smoothing, so that a new centre shows at once.
constexpr float smoothing = 0.2f;
constexpr float ballShare = 0.1f; ///< Of the radius.
constexpr float lineWidth = 2;

} // namespace

void TiltGauge::onCreate() {
    smoother_.EMAalpha = smoothing;
}

void TiltGauge::onUpdate() {
    tilt_ = smoother_.GlobalLowPass(AccelManagerNew::getClampedAngleAsRatio());
}

void TiltGauge::paint(engine::Painter& painter) const {
    // Half the shorter side, so the dial fits a widget that is not square.
    const float radius = std::min(bounds().width(), bounds().height()) / 2;
    const float ball = radius * ballShare;
    painter.fillCircle({}, radius, faceColor);
    painter.drawLine({-radius, 0}, {radius, 0}, lineWidth, color);
    painter.drawLine({0, -radius}, {0, radius}, lineWidth, color);
    painter.strokeCircle({}, radius, 2 * lineWidth, color);
    painter.strokeCircle({}, radius * 0.6f, lineWidth, color);
    painter.strokeCircle({}, ball * 1.7f, 2 * lineWidth, centreColor);
    // The ball's travel is shortened by its own radius to keep it inside the rim. With a radius of
    // 100 the ball's is 10, so a full tilt of 1 puts its centre at 90 and its edge at 100.
    painter.fillCircle(tilt_ * (radius - ball), ball, ballColor);
}

} // namespace input
