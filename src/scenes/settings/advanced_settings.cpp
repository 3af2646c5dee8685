/*
 * Builds two settings pages: the advanced settings and the choice between the standard and the gym
 * mode. Each creates a SettingsManager first, because the page's back button is bound to it. The
 * advanced page has the login switch, a way to the mode selection and the stored values on the
 * left, and the about card on the right. That card also holds a hidden panel, which is handed to
 * the SecretBtn on the emblem. The values are read and written by components that are given a
 * settings key and, where needed, the text to fill.
 */
#include "core/navigation/basic_functions.h"
#include "core/navigation/master_manager.h"
#include "core/settings/settings_manager.h"
#include "core/settings/stored_toggles.h"
#include "core/settings/stored_values.h"
#include "core/startup/check_for_updates.h"
#include "core/stored_setting_keys.h"
#include "core/texts/localized_text.h"
#include "core/texts/text.h"
#include "core/ui/secret_btn.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_scenes.h"

namespace scenes {
namespace {

using core::SettingsManager;
using core::StoredSettingKeys;
using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

void addLoginSwitch(Object& card, SettingsManager& settings) {
    auto& toggle = kit::materialSwitch(card, "RequireLogin", "RequireLoginNote", kit::inside(card, 28));
    // The component goes on the toggle's parent object and is tied to the stored setting by its
    // key, while the line below reports changes to the settings manager.
    toggle.object().parent()->add<core::StoredSettingToggleBtn>().settingKey = StoredSettingKeys::PREF_REQUIREUSERLOGIN;
    toggle.changed.add(bind(settings, &SettingsManager::toggleRequireUserLogin));
}

/// Returns the text for the value.
engine::Text& valueLine(Object& lines, kit::Words caption) {
    Object& line = kit::row(lines, {.height = 36});
    kit::text(line, std::move(caption), type::note);
    return kit::text(line, {}, type::label.right(), {.width = 200});
}

void addStoredValues(Object& card) {
    kit::text(card, "StoredValues", type::label, {28, 20, 644, 32}).object().add<core::LocalizedText>().key =
        "StoredValues";
    // Four rows of 36 with three gaps of 6 take 162 of the 168 available, so a fifth row would not
    // fit without a taller card.
    Object& lines = kit::column(card, {28, 64, 644, 168}, 6);
    valueLine(lines, "StoredLanguage").object().add<core::LangBtn>();
    // This component sits on the column and is pointed at its text through valueText, whereas the
    // other three sit on the text object itself.
    auto& angle = lines.add<core::StoredSettingIntegerText>();
    angle.prefsKey = StoredSettingKeys::PREF_VIMO_MAX_ANGLE;
    angle.valueText = valueLine(lines, "StoredMaxAngle");
    valueLine(lines, "StoredCentreX").object().add<core::StoredSettingShowVal>().prefKey =
        StoredSettingKeys::fixCenterDeltaX;
    valueLine(lines, "StoredCentreY").object().add<core::StoredSettingShowVal>().prefKey =
        StoredSettingKeys::fixCenterDeltaY;
}

/// Only the older tilt manager reads this setting, so it is kept out of the user's way.
Object& lowestNPanel(Object& card) {
    Object& panel = kit::holder(card, "LowestNPanel", {28, 456, 436, 100});
    kit::text(panel, "LowestN", type::note, {0, 0, 360, 32});
    auto& binding = panel.add<core::ChangeLowestNonSliderChange>();
    binding.valueText = kit::text(panel, {}, type::label.right(), {360, 0, 76, 32});
    binding.slider = kit::slider(panel, "LowestN", 1, 20, {0, 32, 436, theme::touch});
    binding.slider->wholeNumbers = true;
    // The starting value is set silently and before updateValue is attached, so building the panel
    // does not count as a change by the user.
    binding.slider->setValueSilently(3);
    binding.slider->changed.add(bind(binding, &core::ChangeLowestNonSliderChange::updateValue));
    // The panel starts hidden, and the caller passes it on to SecretBtn.
    panel.setActive(false);
    return panel;
}

void addAbout(Object& card) {
    Object& emblem = kit::picture(card, "start/emblem", {146, 56, 200, 200}).object();
    auto& secret = emblem.add<core::SecretBtn>();
    secret.secretBtn = lowestNPanel(card);
    secret.btnColors = {theme::highlight, theme::series, theme::danger};
    // The press and the release are both needed: the secret button works by holding, so it must
    // also learn when the finger is lifted.
    auto& pointer = emblem.add<engine::PointerEvents>();
    pointer.down.add(bind(secret, &core::SecretBtn::holdBtn));
    pointer.up.add(bind(secret, &core::SecretBtn::pointerUp));

    kit::text(card, kit::literal("ViMo"), type::title.centred(), {28, 280, 436, 52});
    // The version line is finished text by now, so it is passed as a literal and not as a key.
    kit::text(card, kit::literal(core::text("AppVersion", core::build::version)), type::note.centred(),
              {28, 332, 436, 32});
    // The component and its button are made together, and only if there is a store page to open.
    // Otherwise that part of the card stays empty.
    if (!core::CheckForUpdates::storePage().empty())
        kit::button(card, "CheckForUpdates",
                    bind(card.add<core::CheckForUpdates>(), &core::CheckForUpdates::checkForUpdate),
                    {28, 380, 436, theme::touch});
}

engine::Button& modeCard(Object& parent, std::string picture, kit::Words title, kit::Words note, kit::Action select) {
    Object& card = kit::card(parent, {.width = 596, .height = 576});
    // The name must be read here, before title is moved into the text below.
    card.name = title.name;
    kit::picture(card, std::move(picture), {58, 48, 480, 320});
    kit::text(card, std::move(title), type::title.centred(), {32, 392, 532, 56});
    kit::text(card, std::move(note), type::note.centred().top(), {48, 460, 500, 88});
    // The whole card acts as the button. The select action is handed in here, and callers add the
    // navigation to clicked afterwards.
    return kit::makeButton(card, std::move(select));
}

} // namespace

void buildAdvancedSettings(engine::Scene& scene) {
    auto& settings = scene.create("SettingsManager").add<SettingsManager>();
    const kit::Page page = kit::page(scene, "AdvancedSettings", bind(settings, &SettingsManager::BackToSettings));
    // The left column is 700 wide, with cards at 0 to 128, 152 to 304 and 328 to 576. The gaps are
    // 24, as is the one before the right card at 724, and both columns end at 576.
    addLoginSwitch(kit::card(page.body, {0, 0, 700, 128}), settings);
    kit::menuCard(page.body, {"home", theme::accent, "ModeSelection", "ModeSelectionNote"},
                  kit::open(core::ScenesStrings::ModeSelection), {0, 152, 700, 152});
    addStoredValues(kit::card(page.body, {0, 328, 700, 248}));
    addAbout(kit::card(page.body, {724, 0, 492, 576}));
}

void buildModeSelection(engine::Scene& scene) {
    auto& settings = scene.create("SettingsManager").add<SettingsManager>();
    const kit::Page page = kit::page(scene, "ModeSelection", bind(settings, &SettingsManager::BackToAdvancedSettings));
    Object& cards = kit::row(page.body, kit::inside(page.body));
    // Choosing the mode comes first and leaving the page second; keep that order, so that the next
    // menu opens with the mode already chosen.
    modeCard(cards, "start/mode_standard", "ModeStandard", "ModeStandardNote",
             core::ModeSelectionScript::selectStandardMode)
        .clicked.add(core::BasicFunctions::backToMainMenu);
    modeCard(cards, "start/mode_gym", "ModeGym", "ModeGymNote", core::ModeSelectionScript::selectGymMode)
        .clicked.add(kit::open(core::ScenesStrings::GymMenu));
}

} // namespace scenes
