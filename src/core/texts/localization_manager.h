#pragma once

#include "core/stored_setting_keys.h"
#include "core/texts/localization_data.h"
#include "engine/scene/component.h"

namespace core {

/// Holds the texts of the chosen language, with English behind them. The first one created lives for the run.
/// To show a text, use `core::text`.
class LocalizationManager : public engine::Component {
public:
    static constexpr const char* langPref = StoredSettingKeys::Lang;
    static constexpr const char* FontPref = StoredSettingKeys::Font;
    static constexpr const char* posDescPrefix = "posDesc"; ///< Before a task's description key.
    static constexpr const char* englishCode = "en";
    static constexpr const char* defaultFont = "RomanCyrillic_Std";
    static constexpr const char* missingText = "key missing";

    static inline engine::Handle<LocalizationManager> instance;

    /// Where there is no manager yet, makes one and stores English as the chosen language.
    static LocalizationManager& getInstance();

    /// The text in the current language, else in English, else `missingText`. An empty key gives an empty text;
    /// without a manager the key itself comes back.
    static std::string GetLocalizedValue(std::string_view key);

    /// Empty until a language has been chosen.
    static std::string getCurrentLangCode();
    /// Stores the choice and loads its texts.
    void setCurrentLang(std::string_view code);
    /// The font of PDF reports.
    static std::string getCurrentFontCode();
    static void setCurrentFont(std::string_view code);

    /// Makes that resource the current table. One that is missing or damaged leaves the table empty.
    void LoadLocalizedText(std::string_view resourceName);
    void loadEnglish();
    /// Reads the English resource afresh.
    static TextTable readEnglish();

    /// Whether a language is loaded, and has been since the last reset.
    bool GetIsReady() const { return isReady; }
    /// Makes the language screen wait for a new choice.
    void resetLanguagePreference() { isReady = false; }

    void onCreate() override;

private:
    std::optional<TextTable> english;
    TextTable localizedText;
    bool isReady = false;
};

} // namespace core
