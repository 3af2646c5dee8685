/*
 * Turns keys, the device's accelerometer or a board into a tilt ratio no longer than 1. The source
 * gives degrees, the centre is subtracted, and the rest is limited to the maximum angle and
 * divided by it. Centre and maximum are shared by both players. The centre is stored as a ratio
 * but used in degrees, so the maximum has to be loaded before the centre can be worked out.
 */
#include "input/tilt/accel_manager_new.h"

#include "core/constants.h"
#include "core/log/manager_script.h"
#include "core/stored_setting_keys.h"
#include "engine/math/scalar.h"
#include "engine/services/accelerometer.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "input/board/device_list_script.h"
#include "input/board/player2_search_and_connect.h"

namespace input {
namespace {

using core::Constants;
using core::ManagerScript;
using core::StoredSettingKeys;
using engine::Vec2;

constexpr float rightAngle = 90;

/// The angle between an axis and the pull of gravity, from the pull along it and along the two others.
float angleToGravity(float along, float across, float acrossToo) {
    // The root is never negative, so the result runs from 0 for a pull straight along the axis,
    // through 90 across it, to 180 against it. Only the proportions of the pulls matter, not their
    // total strength.
    return engine::toDegrees(std::atan2(std::sqrt(across * across + acrossToo * acrossToo), along));
}

Vec2 boardAngles(engine::Vec3 counts) {
    const engine::Vec3 pull = counts / static_cast<float>(Constants::SENSOR_MAX_VALUE);
    // A level board has its pull along z, which makes both angles 90 and the result zero. A pull
    // of 0.5 along y and 0.866 along z is 60 degrees from y and gives x = 30; the same pull along
    // x gives y = -30.
    return {rightAngle - angleToGravity(pull.y, pull.x, pull.z), angleToGravity(pull.x, pull.y, pull.z) - rightAngle};
}

Vec2 sourceAngles(const Board& device) {
    // Keys take precedence over the accelerometer, and both over the board. Neither of the first
    // two looks at `device`, so both players then get the same tilt.
    if (ManagerScript::useKeyBoard)
        return engine::input().keyAxes() * rightAngle;
    if (ManagerScript::useAccelerometer)
        return Vec2(engine::accelerometer().acceleration()) * rightAngle;
    return boardAngles(AccelManagerNew::getRawAccel(device));
}

float finiteOrZero(float value) {
    // A NaN in the centre would spread to every ratio computed from it, so such a value counts as
    // no offset.
    return std::isfinite(value) ? value : 0;
}

} // namespace

Vec2 AccelManagerNew::getClampedAngleAsRatio() {
    return getClampedAngleAsRatio(DeviceListScript::myVimoDevice);
}

Vec2 AccelManagerNew::getClampedAngleAsRatioPlayer2() {
    const Vec2 ratio = getClampedAngleAsRatio(DeviceListScript::playerTwo);
    // A second board that has not joined, or has been lost, would lean on as it was last heard from.
    const bool fromBoard = !ManagerScript::useKeyBoard && !ManagerScript::useAccelerometer;
    return fromBoard && !Player2SearchAndConnect::p2Connected ? Vec2{} : ratio;
}

Vec2 AccelManagerNew::getClampedAngleAsRatio(const Board& device) {
    ManagerScript::logcat("fixC: ({:.1f}, {:.1f})", fixCenter.x, fixCenter.y);
    ManagerScript::checkForKeyBoardActivation();
    // Zero means that the maximum has not been loaded yet, and it could not serve as the divisor
    // below.
    if (vimoMaxAngle == 0)
        UpdateVimoMaxAngle();
    const auto maxAngle = static_cast<float>(vimoMaxAngle);
    // The length is limited, not each axis, so a diagonal tilt keeps its direction: with a maximum
    // of 25, (30, 40) has length 50, shrinks to (15, 20) and returns (0.6, 0.8).
    return engine::clampLength(sourceAngles(device) - fixCenter, maxAngle) / maxAngle;
}

void AccelManagerNew::setFixCenter(Vec2 ratio) {
    // Comes first because the ratio is converted with it: 0.25 of 40 degrees is 10. If the maximum
    // changes later, the centre keeps its old degrees until this method runs again.
    UpdateVimoMaxAngle();
    const Vec2 degrees = ratio * static_cast<float>(vimoMaxAngle);
    fixCenter = {finiteOrZero(degrees.x), finiteOrZero(degrees.y)};
}

void AccelManagerNew::applyStoredCenter() {
    const engine::Settings& settings = engine::settings();
    setFixCenter(
        {settings.getFloat(StoredSettingKeys::fixCenterDeltaX), settings.getFloat(StoredSettingKeys::fixCenterDeltaY)});
}

void AccelManagerNew::UpdateVimoMaxAngle() {
    UpdateVimoMaxAngle(engine::settings().getInt(StoredSettingKeys::PREF_VIMO_MAX_ANGLE));
}

void AccelManagerNew::UpdateVimoMaxAngle(int degrees) {
    // Zero and negative settings fall back to the default, since the value is used as a length
    // limit and a divisor.
    vimoMaxAngle = degrees > 0 ? degrees : Constants::VIMO_MAX_ANGLE_DEFAULT;
}

} // namespace input
