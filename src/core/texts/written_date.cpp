/*
 * Picks a date pattern by language tag and has the engine format the moment with it.
 */
#include "core/texts/written_date.h"

#include <algorithm>
#include <array>
#include <utility>

namespace core {
namespace {

/// Patterns of `engine::formatDate`, by language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> patterns{{
    {"en", "M/d/yyyy h:mm tt"},
    {"it", "dd/MM/yyyy HH:mm"},
    {"zh-Hans", "yyyy/M/d HH:mm"},
    {"el", "d/M/yyyy HH:mm"},
    {"fr", "dd/MM/yyyy HH:mm"},
    {"es", "d/M/yyyy HH:mm"},
    {"ru", "dd.MM.yyyy HH:mm"},
    {"nl", "d-M-yyyy HH:mm"},
    {"ja", "yyyy/MM/dd HH:mm"},
    {"ko", "yyyy. M. d. HH:mm"},
    {"de", "dd.MM.yyyy HH:mm"},
    {"pt", "dd/MM/yyyy HH:mm"},
}};

} // namespace

std::string writtenDateTime(engine::DateTime moment, std::string_view languageTag) {
    // Tags are compared whole: "de" finds "dd.MM.yyyy HH:mm", but "de-AT" finds nothing and gets
    // the first row. The English row must therefore stay in front, and a new language needs a row
    // of its own.
    const auto* known = std::ranges::find(patterns, languageTag, &std::pair<std::string_view, std::string_view>::first);
    return engine::formatDate(moment, known == patterns.end() ? patterns.front().second : known->second);
}

} // namespace core
