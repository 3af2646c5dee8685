#pragma once

#include "core/ui/hide_show_go.h"

#include <string_view>

namespace core {

/// What the controls of the settings screens and of the language screen do.
class SettingsManager : public engine::Component {
public:
    bool isLanguagesScreen = false;
    engine::Handle<SetGOOnOff> setGOOnOff; ///< On the language screen: a marker for each of `languages`.

    void BackToMenu();
    void BackToSettings();
    void BackToAdvancedSettings();

    /// Makes the language screen wait for a new choice.
    void resetLanguagePreference();
    void setNewLang(std::string_view code);
    void setNewFont(std::string_view code);
    /// Leaves the language as it was, or at English if none is stored.
    void exitBtn();

    /// Does nothing while the menu mode is that of another edition.
    void toggleGymMode();
    /// Makes the stored view mode the one in force.
    void ToggleViewMode();
    /// Only stores it.
    void ToggleViewMode(bool home);
    void toggleRequireUserLogin(bool required);
    void UpdateVimoMaxAngleInAccelManager();

    void onStart() override;
};

} // namespace core
