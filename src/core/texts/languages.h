#pragma once

#include <array>
#include <string_view>

namespace core {

struct Language {
    std::string_view code;
    std::string_view ownName;
    std::string_view reportFont; ///< A font code whose file has the language's letters.
    std::string_view tag;        ///< The standard name of the language, such as "zh-Hans".
};

/// In the order of the language screen.
inline constexpr std::array<Language, 12> languages{{
    {"en", "English", "RomanCyrillic_Std", "en"},
    {"it", "Italiano", "RomanCyrillic_Std", "it"},
    {"ch", "中文", "LongCang-Regular", "zh-Hans"},
    {"gr", "Ελληνικά", "arialuni", "el"},
    {"fr", "Français", "RomanCyrillic_Std", "fr"},
    {"sp", "Español", "RomanCyrillic_Std", "es"},
    {"ru", "Русский", "RomanCyrillic_Std", "ru"},
    {"fl", "Nederlands", "RomanCyrillic_Std", "nl"},
    {"jp", "日本語", "NikkyouSans-B6aV", "ja"},
    {"kr", "한국어", "BMEULJIROTTF", "ko"},
    {"ge", "Deutsch", "RomanCyrillic_Std", "de"},
    {"po", "Português", "RomanCyrillic_Std", "pt"},
}};

/// That of English for a code that is empty or unknown.
constexpr int languageIndex(std::string_view code) {
    for (int index = 0; index < std::ssize(languages); ++index)
        if (languages[index].code == code)
            return index;
    return 0;
}

} // namespace core
