/*
 * Shows player one's raw counts, the same pull in g, and the smoothed tilt on every update, while
 * gyroscope and battery data are requested on demand. The requests return nothing to show: the
 * display reads whatever the board's record holds at the time.
 */
#include "input/calibration/sensor_checkup.h"

#include "core/constants.h"
#include "engine/services/clock.h"
#include "input/board/ble_connect.h"
#include "input/board/device_list_script.h"
#include "input/tilt/accel_manager_new.h"

#include <fmt/core.h>

namespace input {
namespace {

constexpr float batteryWaitSeconds = 2;

std::string reading(std::string_view sensor, engine::Vec3 counts) {
    return fmt::format("{} raw: x:{} y:{} z:{}", sensor, counts.x, counts.y, counts.z);
}

} // namespace

void SensorCheckup::onUpdate() {
    const Board& board = DeviceListScript::myVimoDevice;
    const engine::Vec3 counts = AccelManagerNew::getRawAccel(board);
    text1->text = reading("accel", counts);

    // At 4096 counts to 1 g, a count of 2048 sets the slider to 0.5.
    const engine::Vec3 pull = counts / static_cast<float>(core::Constants::SENSOR_MAX_VALUE);
    xSlider->setValue(pull.x);
    ySlider->setValue(pull.y);
    zSlider->setValue(pull.z);

    // The filter carries its average from call to call, so it is advanced once per update. Having
    // its own filter keeps this screen from disturbing the averages that steer the games.
    const engine::Vec2 tilt = smoother_.GlobalLowPass(AccelManagerNew::getClampedAngleAsRatio());
    xSliderCleaned->setValue(tilt.x);
    ySliderCleaned->setValue(tilt.y);

    if (board)
        text2->text = reading("gyro", board->gyroxyz);
}

void SensorCheckup::RequestGyro() {
    BLEconnect::RequestGyroStream(DeviceListScript::myVimoDevice);
}

void SensorCheckup::StopGyro() {
    BLEconnect::StopGyroStream(DeviceListScript::myVimoDevice);
}

void SensorCheckup::RequestBatt() {
    BLEconnect::RequestBattary(DeviceListScript::myVimoDevice);
    // This is a fixed wait, not a reply. If no level has arrived by then, the text shows the
    // previous one, or -1 if none was ever read.
    after(batteryWaitSeconds, &SensorCheckup::updateBattText);
}

void SensorCheckup::updateBattText() {
    // Checked again because the board may have been released during the wait.
    if (const Board& board = DeviceListScript::myVimoDevice)
        text3->text =
            fmt::format("{} , battery:  {}%", formatDate(engine::clock().now(), "yyyy-MM-dd HH:mm:ss"), board->Battery);
}

} // namespace input
