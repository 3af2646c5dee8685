/*
 * Stores the tilt's centre and puts it into force at once; calibrating and resetting share that
 * path and differ only in the ratio they pass.
 */
#include "input/calibration/admin.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/stored_setting_keys.h"
#include "engine/services/settings.h"
#include "input/tilt/accel_manager_new.h"

namespace input {
namespace {

void storeCenter(engine::Vec2 ratio) {
    engine::settings().setFloat(core::StoredSettingKeys::fixCenterDeltaX, ratio.x);
    engine::settings().setFloat(core::StoredSettingKeys::fixCenterDeltaY, ratio.y);
    // Reads back the two values just written, so it has to follow both.
    AccelManagerNew::applyStoredCenter();
}

} // namespace

void Admin::CalibrateCenter() {
    // The centre is kept as a share of the maximum angle: with a maximum of 40 degrees and no
    // centre in force, a tilt of 10 degrees is stored as 0.25.
    storeCenter(AccelManagerNew::getClampedAngleAsRatio());
}

void Admin::resetCalibration() {
    storeCenter({0, 0});
}

void Admin::DeleteStoredSettings() {
    // The centre and maximum angle already loaded by `AccelManagerNew` stay in force until they
    // are next read from the settings.
    engine::settings().eraseAll();
    core::ManagerScript::logcat("all stored settings are deleted");
}

void Admin::changeScene(std::string_view scene) {
    core::MasterManager::changeScene(scene);
}

} // namespace input
