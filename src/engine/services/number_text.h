#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same in every locale: "." is the decimal point. `Locale::localized` makes them the user's.
namespace engine {

/// With exactly that many decimals, halves rounded to even. What rounds to zero has no sign.
std::string fixedText(double value, int decimals);
/// The general form: up to 7 significant digits without trailing zeros, as in "62.5" and "3"; with an exponent below
/// 0.0001 and from ten million, as in "1.5E-05"; "NaN", "Infinity" and "-Infinity".
std::string floatText(float value);
/// The same with up to 15 significant digits.
std::string doubleText(double value);
/// "True" or "False".
std::string boolText(bool value);

/// Nothing unless the text is one finite number in the type's range, with at most a sign and blanks around it.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

} // namespace engine
