#pragma once

#include "core/settings/settings_manager.h"
#include "core/settings/stored_toggles.h"
#include "input/calibration/admin.h"

namespace core {

/// Puts the maximum angle, the centre, the modes and the smoothing back, and reopens the settings screen.
class RestoreDefaults : public engine::Component {
public:
    engine::Handle<SettingsManager> sm;
    engine::Handle<PickRadioBtnByStoredInteger> pickR;
    engine::Handle<input::Admin> adminScript;
    engine::Handle<StoredSettingToggleBtn> gymModeBtn, viewModeBtn;

    void RestoreDefaultSettings();
};

} // namespace core
