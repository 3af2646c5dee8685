#pragma once

#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/state_manager.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

#include <stdexcept>

namespace Marblo {

namespace Menus {
struct SettingsGUI : BaseMenu {
    engine::Handle<engine::Object> MainButton, SelfDestructButton, TermsAndServicesButton, PrivacyButton;
    engine::Handle<engine::Object> MusicButtonHolders, SoundFxButtonHolders;
    engine::Template volumeButton; ///< An object with a button and an image.
    engine::Color VolumeOn, VolumeOff;
};
} // namespace Menus
using Menus::SettingsGUI;

namespace States {
/// A menu of the settings that is built afresh whenever it comes on top, so that it shows what changed while it was
/// covered, and hides while another state covers it.
class RebuiltMenuState : public BaseState {
public:
    void Initialize() override { InitializeUI(); }
    void Resume(const ExitResult& /*results*/) override { InitializeUI(); }
    void Suspend() override { HideUI(); }
    virtual void InitializeUI() = 0;
};
} // namespace States

namespace States {
/// The music and sound-effect levels, the two web links and the self-destruct countdown.
class SettingsMenu : public RebuiltMenuState {
public:
    static constexpr int kButtonsPerRow = 7;
    /// Addresses chosen when the app is built; an empty one hides its button.
    static const char* const kPrivacyPolicyUrl;
    static const char* const kTermsOfServiceUrl;

    engine::Handle<SettingsGUI> menuComponent;
    std::vector<engine::Handle<engine::Object>> MusicVolumeButtons, SoundFxVolumeButtons;

    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void InitializeUI() override;
    void UpdateVolumeColors();

private:
    void buildRow(std::vector<engine::Handle<engine::Object>>& row, engine::Object& holder, const std::string& prefix);
};
} // namespace States
using States::SettingsMenu;

namespace Menus {
struct SelfDestructMenuGUI : BaseMenu {
    engine::Handle<engine::Object> SettingsButton;
    engine::Handle<engine::Text> ClicksRemainingText;
};
} // namespace Menus
using Menus::SelfDestructMenuGUI;

namespace States {
/// Counts down the presses left before the meltdown.
class SelfDestructMenu : public RebuiltMenuState {
public:
    static constexpr int DESTRUCTION_CLICK_LIMIT = 3;
    static inline int destructionClickCountdown = DESTRUCTION_CLICK_LIMIT;

    engine::Handle<SelfDestructMenuGUI> selfDestructMenuComponent;

    static int DestructionClickCount() { return destructionClickCountdown; }
    static void DecrementDesctructionClickCount() { --destructionClickCountdown; }
    static void ResetDestructionClickCount() { destructionClickCountdown = DESTRUCTION_CLICK_LIMIT; }

    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void InitializeUI() override;
};
} // namespace States
using States::SelfDestructMenu;

namespace Menus {
/// Fades a panel and its texts away, by the same amount each frame whatever the time scale.
class MenuMeltdownAnim : public engine::Component {
public:
    static constexpr float FADE_RATE = 0.5f;
    static constexpr float TARGET_FADE_COLOR = 0.0f;

    std::vector<engine::Handle<engine::Text>> ScreenText;
    engine::Handle<engine::Graphic> menuPanelImage;

    void onStart() override;
    void onAnimate() override;
    static float FadeColor(engine::Color color);
    bool HasFadedToNothing() const;
    static bool SingleColorHasFadedToNothing(engine::Color color);
};
} // namespace Menus
using Menus::MenuMeltdownAnim;

namespace Menus {
struct MeltdownMenuGUI : BaseMenu {
    engine::Handle<MenuMeltdownAnim> MenuPanel;
};
} // namespace Menus
using Menus::MeltdownMenuGUI;

namespace States {
/// The end of the countdown: the menu melts away and the main menu comes back.
class MeltdownMenu : public RebuiltMenuState {
public:
    engine::Handle<MeltdownMenuGUI> meltdownGUI;

    ExitResult Cleanup() override;
    void Update() override;
    void InitializeUI() override;
    void ReturnToMainMenu();
    void LogCrashReportException() {}
};
} // namespace States
using States::MeltdownMenu;

/// The crash demonstration's own exceptions; nothing raises them.
class CrashReportCaughtException : public std::runtime_error {
public:
    CrashReportCaughtException() : std::runtime_error("") {}
    explicit CrashReportCaughtException(const std::string& message) : std::runtime_error(message) {}
    CrashReportCaughtException(const std::string& message, const std::exception_ptr& inner)
        : std::runtime_error(message), innerException(inner) {}
    std::exception_ptr innerException;
};

// The argument names a class, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define MARBLO_CRASH_EXCEPTION(Name)                                                                                   \
    class Name : public CrashReportCaughtException {                                                                   \
    public:                                                                                                            \
        using CrashReportCaughtException::CrashReportCaughtException;                                                  \
    }
// NOLINTEND(bugprone-macro-parentheses)
MARBLO_CRASH_EXCEPTION(AnotherForcedException);
MARBLO_CRASH_EXCEPTION(IntentionallyObscureException);
MARBLO_CRASH_EXCEPTION(MenuMeltdownException);
MARBLO_CRASH_EXCEPTION(RandomTextException);
MARBLO_CRASH_EXCEPTION(StatisticallyAsLikelyException);
#undef MARBLO_CRASH_EXCEPTION

} // namespace Marblo
