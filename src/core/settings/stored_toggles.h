#pragma once

#include "core/ui/toggles.h"

namespace core {

/// Binds the `MaterialToggle` below it to a stored int. Every value other than the off value shows as on.
class StoredSettingToggleBtn : public engine::Component {
public:
    std::string settingKey;
    int offStateInt = 0;
    int onStateInt = 1;

    /// Both only store.
    void ToggleMode(bool on);
    void ToggleMode();

    void onStart() override;

private:
    int storedValue() const;

    engine::Handle<MaterialToggle> toggleBtn;
};

/// Binds a toggle to the stored view mode: on for any but the Pro view.
class ViewModeBtn : public engine::Component {
public:
    engine::Handle<MaterialToggle> toggleViewModeBtn;

    void toggleViewMode(bool home);

    void onStart() override;
};

/// The number that one toggle of a `PickRadioBtnByStoredInteger` stands for.
class ToggleBtnIntValue : public engine::Component {
public:
    static inline int chosenVal = 0; ///< The user's last choice in this run, in any group; 0 before the first.

    int value = 0;
    bool acceptableChange = true; ///< False while code, not the user, is switching the toggle.

    void SetChosenVal();
};

/// Toggles that choose the stored maximum angle.
class PickRadioBtnByStoredInteger : public engine::Component {
public:
    std::string prefKey;
    std::vector<engine::Handle<engine::Object>> radioBtns; ///< Each with a `Toggle` and a `ToggleBtnIntValue`.
    int intVal = 0;                                        ///< The value in force.

    /// Stores the last choice; before any, reads the stored value.
    void UpdatePPInt();
    void UpdatePPIntForceValue(int value);
    /// Switches on the toggle of the value in force.
    void UpdateRadioBtn();

    void onStart() override;
};

} // namespace core
