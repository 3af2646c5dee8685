/*
 * Answers text lookups from two tables, first that of the current language, then the English one.
 * Choosing a language stores its code, sets the engine's text language and refills the current
 * table from the resource named after the code. The static `instance` handle ties this together:
 * lookups go through it, and the component it holds is kept across scenes.
 */
#include "core/texts/localization_manager.h"

#include "core/log/manager_script.h"
#include "core/texts/languages.h"
#include "engine/scene/scene.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/services/text_style.h"

namespace core {
namespace {

std::string resourceOf(std::string_view languageCode) {
    return fmt::format("localizedText_{}", languageCode);
}

std::optional<std::string> readResource(std::string_view name) {
    return engine::resources().read(fmt::format("texts/{}.json", name));
}

} // namespace

LocalizationManager& LocalizationManager::getInstance() {
    if (!instance) {
        ManagerScript::logcat("instantiate LocalizationManager");
        instance = engine::activeScene().create("LocalizationManager").add<LocalizationManager>();
        instance->object().keepAcrossScenes();
        // This overwrites the stored code, so an earlier choice has to be read before the first
        // call that may create the manager.
        instance->setCurrentLang(englishCode);
    }
    return *instance;
}

void LocalizationManager::onCreate() {
    // A further manager destroys its own object and leaves the tables of the first alone. The
    // second condition lets through a component that `instance` already points to.
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
    if (!english)
        loadEnglish();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    if (key.empty() || !instance)
        return std::string(key);
    const LocalizationManager& manager = *instance;
    // An entry with an empty value counts as found and does not fall back to English.
    if (const auto entry = manager.localizedText.find(key); entry != manager.localizedText.end())
        return entry->second;
    ManagerScript::logcat("couldnt find language key {}", key);
    if (manager.english)
        if (const auto entry = manager.english->find(key); entry != manager.english->end())
            return entry->second;
    return missingText;
}

std::string LocalizationManager::getCurrentLangCode() {
    return engine::settings().getText(langPref);
}

void LocalizationManager::setCurrentLang(std::string_view code) {
    engine::settings().setText(langPref, std::string(code));
    // The tag and the resource name use different codes: "gr" gives the tag "el" but the resource
    // "localizedText_gr". An unknown code gets the tag "en".
    engine::textLanguage() = std::string(languages[languageIndex(code)].tag);
    ManagerScript::logcat("trying to switch lang");
    LoadLocalizedText(resourceOf(code));
    if (!english)
        loadEnglish();
}

std::string LocalizationManager::getCurrentFontCode() {
    return engine::settings().getText(FontPref, defaultFont);
}

void LocalizationManager::setCurrentFont(std::string_view code) {
    engine::settings().setText(FontPref, std::string(code));
}

void LocalizationManager::LoadLocalizedText(std::string_view resourceName) {
    // Cleared before reading, so that after a failure lookups fall through to English and not to
    // the previous language.
    localizedText.clear();
    ManagerScript::logcat("fileName: {}", resourceName);
    const auto json = readResource(resourceName);
    const auto data = json ? LocalizationData::parse(*json) : std::nullopt;
    if (!data) {
        ManagerScript::logcatError("couldnt load file");
        return;
    }
    // `data` has a value only if `json` had one, so `*json` can be read here.
    ManagerScript::logcat("resJson text: {}", *json);
    localizedText = data->table();
    engine::log::info(fmt::format("###VIMO Data loaded, dictionary contains: {} entries", localizedText.size()));
    isReady = true;
}

void LocalizationManager::loadEnglish() {
    // After a failed read this holds an empty table, not an empty optional, so the `!english`
    // checks do not try again.
    english = readEnglish();
}

TextTable LocalizationManager::readEnglish() {
    if (const auto data = LocalizationData::parse(readResource(resourceOf(englishCode)).value_or("")))
        return data->table();
    ManagerScript::logcatError("couldnt load file");
    return {};
}

} // namespace core
