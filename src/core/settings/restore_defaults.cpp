/*
 * Writes the defaults through the settings components, then loads the settings screen last, so
 * that its toggles start from the values just stored.
 */
#include "core/settings/restore_defaults.h"

#include "core/constants.h"
#include "core/stored_setting_keys.h"
#include "engine/services/settings.h"

namespace core {

void RestoreDefaults::RestoreDefaultSettings() {
    pickR->UpdatePPIntForceValue(Constants::VIMO_MAX_ANGLE_DEFAULT);
    // Needs the line above, which sets the intVal compared here.
    pickR->UpdateRadioBtn();
    sm->UpdateVimoMaxAngleInAccelManager();
    adminScript->resetCalibration();
    gymModeBtn->ToggleMode(false);
    viewModeBtn->ToggleMode(false);
    engine::settings().setFloat(StoredSettingKeys::PREF_EMA_SENSITIVITY_NEW, Constants::DEFAULT_EMA_SENSITINITY);
    sm->BackToSettings();
}

} // namespace core
