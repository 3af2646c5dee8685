/*
 * Formats and parses numbers without regard to the locale. The general forms share `generalText`,
 * to which `fixedText` also turns for values that are not finite, and the three parsers share one
 * template.
 */
#include "engine/services/number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string generalText(double value, int digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0 and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blanks alone the search gives `npos`, and adding 1 wraps to 0, which leaves an empty
    // text.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    if (text.empty())
        return std::nullopt;
    text.remove_prefix(text.find_first_not_of(blanks));
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses leftovers, as in "12abc", and the "inf" and "nan" that `from_chars` accepts for
    // floating-point types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return doubleText(value);
    const std::string text = fmt::format("{:.{}f}", value, decimals);
    // -0.004 with two decimals is written as "-0.00", has no digit but zeros, and becomes "0.00".
    const bool isZero = text.find_first_of("123456789") == text.npos;
    return isZero && text.starts_with('-') ? text.substr(1) : text;
}

std::string floatText(float value) {
    return generalText(value, 7);
}

std::string doubleText(double value) {
    return generalText(value, 15);
}

std::string boolText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

} // namespace engine
