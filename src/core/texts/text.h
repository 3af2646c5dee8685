#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace core {

/// The text for a key in the user's language, else in English. Also works before any language is chosen.
std::string text(std::string_view key);

/// Fills a pattern's {0}, {1} and so on. A pattern that does not fit its values is logged and comes back unfilled.
std::string fillIn(const std::string& pattern, fmt::format_args values);

/// The text for a key, with the values in place of its {0}, {1} and so on.
template <class First, class... Rest>
std::string text(std::string_view key, const First& first, const Rest&... rest) {
    return fillIn(text(key), fmt::make_format_args(first, rest...));
}

} // namespace core
