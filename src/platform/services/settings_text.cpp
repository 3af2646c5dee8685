/*
 * Turns the settings map into text and back. Writing emits one escaped line per entry between a
 * fixed heading and a closing line. Reading walks a shrinking view of the text, takes three fields
 * per line and gives up at the first that does not fit, so a caller gets the whole map or nothing.
 */
#include "platform/services/settings_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

using Value = engine::Settings::Value;

constexpr std::string_view heading = "ViMo settings 1\n", closing = "end\n";
// The two strings are matched by position: a tab is at index 1 of the first, so it is written as a
// backslash and the `t` at index 1 of the second. Keep them in the same order.
constexpr std::string_view special = "\\\t\n", escapeLetters = "\\tn";

std::string escaped(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (const std::size_t index = special.find(byte); index != special.npos)
            result += {'\\', escapeLetters[index]};
        else
            result += byte;
    }
    return result;
}

/// Takes a field and the `end` that follows it off the text.
std::optional<std::string> takeField(std::string_view& text, char end) {
    // On success the view moves past the end mark; an empty field is valid. A raw tab or line
    // break that is not the awaited end, an unknown escape or a backslash at the very end yields
    // nothing.
    std::string field;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == end) {
            text.remove_prefix(at + 1);
            return field;
        }
        if (special.find(text[at]) == special.npos) {
            field += text[at];
            continue;
        }
        const bool isEscape = text[at] == '\\' && ++at < text.size();
        const std::size_t index = isEscape ? escapeLetters.find(text[at]) : escapeLetters.npos;
        if (index == escapeLetters.npos)
            break;
        field += special[index];
    }
    return std::nullopt;
}

template <class Number>
std::optional<Value> parseNumber(const std::string& text) {
    Number number{};
    // `from_chars` ignores the locale and skips no blanks. The check on `end` demands that the
    // whole text was used, so "12x" fails as an empty or overflowing number does.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<Value>(number) : std::nullopt;
}

std::optional<Value> parseValue(const std::string& type, const std::string& text) {
    if (type == "int")
        return parseNumber<int>(text);
    if (type == "float")
        return parseNumber<float>(text);
    return type == "text" ? std::optional<Value>(text) : std::nullopt;
}

} // namespace

std::string settingsText(const engine::Settings::Values& values) {
    std::string text(heading);
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int>(&value))
            text += fmt::format("int\t{}\t{}\n", escaped(key), *whole);
        else if (const auto* real = std::get_if<float>(&value)) // The shortest digits that read back exactly.
            text += fmt::format("float\t{}\t{}\n", escaped(key), *real);
        else
            text += fmt::format("text\t{}\t{}\n", escaped(key), escaped(std::get<std::string>(value)));
    }
    return text += closing;
}

std::optional<engine::Settings::Values> parseSettings(std::string_view text) {
    if (!text.starts_with(heading))
        return std::nullopt;
    text.remove_prefix(heading.size());

    engine::Settings::Values values;
    // The rest must equal the closing line exactly. Text cut short runs out of fields instead, and
    // text after the closing line is read as a faulty setting.
    while (text != closing) {
        const auto type = takeField(text, '\t');
        const auto key = takeField(text, '\t');
        const auto content = takeField(text, '\n');
        const auto value = type && key && content ? parseValue(*type, *content) : std::nullopt;
        if (!value)
            return std::nullopt;
        // When a key occurs twice, the later line wins.
        values.insert_or_assign(*key, *value);
    }
    return values;
}

} // namespace platform
