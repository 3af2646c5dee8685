#pragma once

#include <array>
#include <string_view>

namespace core {

struct Language {
    std::string_view code;
    std::string_view ownName;
    std::string_view reportFont; ///< A font code whose file has the language's letters.
};

/// In the order of the language screen.
inline constexpr std::array<Language, 12> languages{{
    {"en", "English", "RomanCyrillic_Std"},
    {"it", "Italiano", "RomanCyrillic_Std"},
    {"ch", "中文", "LongCang-Regular"},
    {"gr", "Ελληνικά", "arialuni"},
    {"fr", "Français", "RomanCyrillic_Std"},
    {"sp", "Español", "RomanCyrillic_Std"},
    {"ru", "Русский", "RomanCyrillic_Std"},
    {"fl", "Nederlands", "RomanCyrillic_Std"},
    {"jp", "日本語", "NikkyouSans-B6aV"},
    {"kr", "한국어", "BMEULJIROTTF"},
    {"ge", "Deutsch", "RomanCyrillic_Std"},
    {"po", "Português", "RomanCyrillic_Std"},
}};

/// That of English for a code that is empty or unknown.
constexpr int languageIndex(std::string_view code) {
    for (int index = 0; index < std::ssize(languages); ++index)
        if (languages[index].code == code)
            return index;
    return 0;
}

} // namespace core
