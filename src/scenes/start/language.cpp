/*
 * Builds the language choice as a grid with one card for each entry of core::languages. A click
 * hands the language's code and report font to SettingsManager. Each card also has a hidden frame
 * with a check mark, and SetGOOnOff collects these frames.
 */
#include "core/settings/settings_manager.h"
#include "core/startup/startup_manager.h"
#include "core/texts/languages.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_scenes.h"

namespace scenes {
namespace {

using core::SettingsManager;

/// Returns the marker that shows it as the current language.
engine::Object& languageCard(engine::Object& parent, const core::Language& language, SettingsManager& settings) {
    engine::Object& card = kit::card(parent);
    card.name = language.code;
    kit::text(card, kit::literal(std::string(language.ownName)), kit::type::heading.centred())
        .area()
        .stretch({kit::theme::gap, 0});
    auto& button = kit::makeButton(card, bind(settings, &SettingsManager::setNewLang, language.code));
    // A second listener on the same click, so that language and report font change together.
    button.clicked.add(bind(settings, &SettingsManager::setNewFont, language.reportFont));

    auto& frame = kit::box(card, kit::theme::accent, {}, kit::theme::cardRadius);
    frame.outline = 4;
    frame.area().stretch();
    kit::picture(frame.object(), "icons/check", {}, kit::theme::accent).area().pin({1, 1}, {-36, -36}, {32, 32});
    // Every marker starts off; none is chosen while the cards are built.
    frame.object().setActive(false);
    return frame.object();
}

} // namespace

void buildLanguage(engine::Scene& scene) {
    engine::Object& logic = scene.create("LanguageChoice");
    auto& settings = logic.add<SettingsManager>();
    settings.isLanguagesScreen = true;
    settings.setGOOnOff = logic.add<core::SetGOOnOff>();
    settings.resetLanguagePreference();
    logic.add<core::StartupManager>();

    const kit::Page page = kit::page(scene, "ChooseLanguage", bind(settings, &SettingsManager::exitBtn));
    engine::Object& cards = kit::grid(page.body, 4, kit::inside(page.body));
    // Markers are added in the order of core::languages, so a language and its marker have the
    // same index. Keep it so when adding or skipping entries.
    for (const core::Language& language : core::languages)
        settings.setGOOnOff->gameobjects.emplace_back(languageCard(cards, language, settings));
}

} // namespace scenes
