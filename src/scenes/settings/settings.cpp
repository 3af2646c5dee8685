/*
 * Builds the settings screen around one SettingsManager, which is created before any control
 * because the page and the cards bind to it. The helpers for the angle, view mode and gym mode
 * fill a card and return the component that holds that setting. buildSettings keeps these in
 * RestoreDefaults, so the restore card, added last, can reach them once its question is confirmed.
 * Callbacks written as lambdas capture engine handles, since the references they start from are
 * local to the helpers.
 */
#include "core/navigation/repository_manager.h"
#include "core/settings/restore_defaults.h"
#include "core/settings/stored_values.h"
#include "core/texts/languages.h"
#include "core/texts/localization_manager.h"
#include "core/texts/text.h"
#include "input/board/welcome_screen_script.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_scenes.h"

#include <fmt/core.h>

namespace scenes {
namespace {

using core::PickRadioBtnByStoredInteger;
using core::ScenesStrings;
using core::SettingsManager;
using core::StoredSettingKeys;
using core::StoredSettingToggleBtn;
using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

// Degrees on offer: each entry becomes one button, in this order, and serves as both its label and
// its value.
constexpr std::array maxAngles{8, 12, 15, 19, 25, 30};
// The slider's two bounds; the captions below it name the calm side first and the quick side
// second.
constexpr float smoothest = 0.01f, quickest = 0.3f;
// Shared by both left cards: 28 + 644 leaves the same 28 at the right of a card 700 wide.
constexpr float left = 28, width = 644;

PickRadioBtnByStoredInteger& addMaxAngle(Object& card, SettingsManager& settings) {
    kit::text(card, "MaxAngle", type::label, {left, 20, width, 32});
    kit::text(card, "MaxAngleNote", type::small, {left, 52, width, 28});
    Object& choices = kit::row(card, {left, 92, width, theme::touch}, 12);
    auto& picker = choices.add<PickRadioBtnByStoredInteger>();
    picker.prefKey = StoredSettingKeys::PREF_VIMO_MAX_ANGLE;
    for (const int degrees : maxAngles) {
        // The label is made from the number, so it goes in as literal text and not as a key to
        // look up: 8 gives "8°".
        auto& toggle = kit::choice(choices, kit::literal(fmt::format("{}°", degrees)), kit::controlPlace, &choices);
        auto& choice = toggle.object().add<core::ToggleBtnIntValue>();
        choice.value = degrees;
        // The toggle that goes off reports before the one that comes on, which so has the last word.
        toggle.changed.add(bind(choice, &core::ToggleBtnIntValue::SetChosenVal));
        // Added between the other two listeners, following the value's way from the button to the
        // picker and then to the settings.
        toggle.changed.add(bind(picker, &PickRadioBtnByStoredInteger::UpdatePPInt));
        toggle.changed.add(bind(settings, &SettingsManager::UpdateVimoMaxAngleInAccelManager));
        // The picker has to know every button that it chooses among, so an angle added to
        // maxAngles is registered here too.
        picker.radioBtns.emplace_back(toggle.object());
    }
    return picker;
}

void addSmoothing(Object& card) {
    // The label gives up 80 at its right for the value: it ends at 28 + 564 = 592, where the
    // value's text begins.
    kit::text(card, "Smoothing", type::label, {left, 180, width - 80, 32});
    auto& binding = card.add<core::ChangeEMAonSliderChange>();
    binding.valueText = kit::text(card, {}, type::label.right().in(theme::accent), {left + width - 80, 180, 80, 32});
    binding.emaSlider = kit::slider(card, "Smoothing", smoothest, quickest, {left, 210, width, theme::touch});
    // Subscribed only after the binding has its text and its slider, so no change can reach it
    // half filled.
    binding.emaSlider->changed.add(bind(binding, &core::ChangeEMAonSliderChange::updateValue));
    kit::text(card, "SmoothingCalm", type::small, {left, 270, width / 2, 28});
    kit::text(card, "SmoothingQuick", type::small.right(), {left + width / 2, 270, width / 2, 28});
}

/// Returns the means to switch back to the Pro view.
StoredSettingToggleBtn& addViewMode(Object& card, SettingsManager& settings) {
    kit::text(card, "ViewMode", type::label, {left, 18, width, 32});
    Object& choices = kit::row(card, {left, 60, width, theme::touch}, 12);
    auto& modes = choices.add<core::RadioButtonsList>();
    modes.prefs_name = StoredSettingKeys::PREF_VIEW_MODE;
    // One action serves all three buttons. The choice is saved before the view mode is toggled, so
    // that the switch comes after the new value is stored.
    const auto choose = [modes = engine::Handle(modes), settings = engine::Handle(settings)] {
        modes->SavePrefsValue();
        settings->ToggleViewMode();
    };
    kit::radioButton(choices, modes, "ViewModePro", core::VimoApp::VIMO_PRO, choose);
    kit::radioButton(choices, modes, "ViewModeHome", core::VimoApp::VIMO_HOME, choose);
    kit::radioButton(choices, modes, "ViewModeKids", core::VimoApp::VIMO_KIDS, choose);
    // The button is looked up by the current view mode, so a mode that can be current needs its
    // button added above, before this line.
    modes.rbtns.at(core::RepositoryManager::currentViewMode())->isselected = true;

    auto& stored = choices.add<StoredSettingToggleBtn>();
    // Takes the key from the radio buttons' list, so both work on the same stored setting.
    stored.settingKey = modes.prefs_name;
    return stored;
}

StoredSettingToggleBtn& addGymMode(Object& card) {
    auto& toggle = kit::materialSwitch(card, "GymModeSetting", "GymModeSettingNote", {left, 144, width, 72});
    // The component sits on the switch's parent, not on the switch itself, and the listener below
    // passes it each new state.
    auto& stored = toggle.object().parent()->add<StoredSettingToggleBtn>();
    stored.settingKey = StoredSettingKeys::isGymMode;
    toggle.changed.add([stored = engine::Handle(stored)](bool on) { stored->ToggleMode(on); });
    return stored;
}

void addLinks(Object& cards) {
    const core::Language& language =
        core::languages[core::languageIndex(core::LocalizationManager::getCurrentLangCode())];
    // The language's own name is literal text, whatever language the rest of the screen is in.
    kit::menuCard(cards, {"language", theme::series, "Language", kit::literal(std::string(language.ownName))},
                  kit::open(ScenesStrings::Language));
    kit::menuCard(cards, {"calibrate", theme::accent, "Calibration", "CalibrationNote"},
                  kit::open(ScenesStrings::Admin));
    kit::menuCard(cards, {"diagnostics", theme::danger, "Diagnostics", "DiagnosticsNote"},
                  kit::open(ScenesStrings::SensorCheckup));
    // Left out on the Pro tab; the grid then holds five cards instead of six, counting the restore
    // card.
    if (!core::MasterManager::isRunOnProTab)
        kit::menuCard(cards, {"board", theme::highlight, "FindBoard", "FindBoardNote"},
                      input::WelcomeScreenScript::searchAgain);
    kit::menuCard(cards, {"settings", theme::series, "AdvancedSettings", "AdvancedSettingsNote"},
                  kit::open(ScenesStrings::SettingsAdvanced));
}

void addRestoreCard(Object& cards, Object& screen, core::RestoreDefaults& restore) {
    // Defaults come back first and the view mode is toggled after them. This goes through
    // restore.sm, which buildSettings sets before it adds the card.
    const auto confirmed = [restore = engine::Handle(restore)] {
        restore->RestoreDefaultSettings();
        restore->sm->ToggleViewMode();
    };
    // The dialog hangs on the screen and not on the grid of cards. Only the confirming answer is
    // given an action.
    kit::menuCard(cards, {"replay", theme::secondary, "RestoreDefaults", "RestoreDefaultsNote"},
                  bind(kit::questionDialog(screen, "RestoreDefaults"), &core::PopupModal::Choice,
                       core::text("RestoreDefaultsQuestion"), confirmed, nullptr));
}

} // namespace

void buildSettings(engine::Scene& scene) {
    Object& logic = scene.create("SettingsManager");
    auto& settings = logic.add<SettingsManager>();
    const kit::Page page = kit::page(scene, "Settings", bind(settings, &SettingsManager::BackToMenu));
    kit::muteButton(page.actions);

    auto& restore = logic.add<core::RestoreDefaults>();
    restore.sm = settings;
    restore.adminScript = logic.add<input::Admin>();

    // The two left cards fill the height of the grid beside them: 316 + 24 + 236 = 576.
    Object& steering = kit::card(page.body, {0, 0, 700, 316});
    restore.pickR = addMaxAngle(steering, settings);
    addSmoothing(steering);

    Object& menus = kit::card(page.body, {0, 340, 700, 236});
    restore.viewModeBtn = addViewMode(menus, settings);
    restore.gymModeBtn = addGymMode(menus);

    Object& cards = kit::grid(page.body, 2, {724, 0, 492, 576});
    addLinks(cards);
    addRestoreCard(cards, page.screen, restore);
}

} // namespace scenes
