/*
 * Keeps toggles and stored integers in step. On start the stored value sets the toggle; afterwards
 * the toggle's handlers write back. The radio group works through the static chosenVal, which its
 * buttons set and UpdatePPInt stores, so a choice outlives the scene but not the run.
 */
#include "core/settings/stored_toggles.h"

#include "core/constants.h"
#include "core/log/manager_script.h"
#include "core/stored_setting_keys.h"
#include "engine/services/number_text.h"
#include "engine/services/settings.h"

namespace core {

void StoredSettingToggleBtn::onStart() {
    toggleBtn = object().getInChildren<MaterialToggle>();
    if (!toggleBtn)
        return;
    const bool on = storedValue() != offStateInt;
    ManagerScript::logcat("toggleBtn: {}", toggleBtn->description());
    ManagerScript::logcat("current toggle: {} , {}", storedValue(), engine::boolText(on));
    // Silently, since merely showing a value must not store another.
    toggleBtn->setOnSilently(on);
}

void StoredSettingToggleBtn::ToggleMode(bool on) {
    engine::settings().setInt(settingKey, on ? onStateInt : offStateInt);
}

// Flips what is stored, not what the toggle shows. With the default states, an unset key reads 0
// and becomes 1, while a stored 2 counts as on and becomes 0.
void StoredSettingToggleBtn::ToggleMode() {
    ToggleMode(storedValue() == offStateInt);
    ManagerScript::logcat("change toggle to {}", storedValue());
}

int StoredSettingToggleBtn::storedValue() const {
    return engine::settings().getInt(settingKey, offStateInt);
}

void ViewModeBtn::onStart() {
    toggleViewModeBtn->setOnSilently(engine::settings().getInt(StoredSettingKeys::PREF_VIEW_MODE) != VimoApp::VIMO_PRO);
}

void ViewModeBtn::toggleViewMode(bool home) {
    ManagerScript::logcat("setViewModeBtn: {}", engine::boolText(home));
    engine::settings().setInt(StoredSettingKeys::PREF_VIEW_MODE, home ? VimoApp::VIMO_HOME : VimoApp::VIMO_PRO);
}

void ToggleBtnIntValue::SetChosenVal() {
    ManagerScript::logcat("change val {} accept:{}", value, engine::boolText(acceptableChange));
    if (acceptableChange)
        chosenVal = value;
}

void PickRadioBtnByStoredInteger::onStart() {
    UpdatePPInt();
    UpdateRadioBtn();
}

// A choice made in this run overwrites the stored value; 0 means there was none, so the setting is
// only read. A missing or non-positive value gives the default angle in intVal without storing it.
void PickRadioBtnByStoredInteger::UpdatePPInt() {
    if (ToggleBtnIntValue::chosenVal != 0)
        engine::settings().setInt(prefKey, ToggleBtnIntValue::chosenVal);
    const int stored = engine::settings().getInt(prefKey);
    intVal = stored > 0 ? stored : Constants::VIMO_MAX_ANGLE_DEFAULT;
}

// Passing 0 would store nothing, because UpdatePPInt takes it as no choice.
void PickRadioBtnByStoredInteger::UpdatePPIntForceValue(int value) {
    ToggleBtnIntValue::chosenVal = value;
    UpdatePPInt();
}

void PickRadioBtnByStoredInteger::UpdateRadioBtn() {
    for (const auto& button : radioBtns) {
        auto& choice = button->require<ToggleBtnIntValue>();
        // Keeps SetChosenVal from recording this switching as the user's choice, should setOn run
        // the toggle's handler.
        choice.acceptableChange = false;
        ManagerScript::logcat("toggleIntVal: {}  intVal: {}", choice.value, intVal);
        button->require<engine::Toggle>().setOn(choice.value == intVal);
        choice.acceptableChange = true;
    }
}

} // namespace core
