/*
 * Formats and parses dates by one shared reading of the pattern. `takeToken` cuts the pattern into
 * runs of equal characters, and each run names a member of `Fields` or stands for itself.
 * `formatDate` fills the fields from a moment and prints them run by run; `parseDate` consumes the
 * text run by run into the fields, and `momentOf` then checks and combines them.
 */
#include "engine/services/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> weekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> halfDayNames{"AM", "PM"};
constexpr std::size_t shortNameLength = 3;

/// Every value that a pattern can show. Those that have names count from 0.
struct Fields {
    // The defaults are what a parsed text gets for parts its pattern leaves out: midnight on 1
    // January of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // Here -1 means that the pattern had no such part, which lets `momentOf` tell it from a value
    // that was read.
    int monthName = -1, weekdayName = 0, hourOfHalfDay = -1, halfDay = 0;
};

/// A run of one character in a pattern, and what it shows.
struct Token {
    std::string_view text;
    // A null field marks literal text; empty `names` mark a number.
    int Fields::*field = nullptr;
    std::span<const std::string_view> names;

    std::string_view name(std::size_t index) const {
        // Exactly three characters give the short form, so `MMM` shows "Mar" and `MMMM` "March".
        // "AM" and "PM" are shorter than the cut and stay whole.
        return text.size() == shortNameLength ? names[index].substr(0, shortNameLength) : names[index];
    }
};

// Needs a pattern that is not empty, as it looks at the first character. The token's text is a
// view into the pattern.
Token takeToken(std::string_view& pattern) {
    const std::string_view text = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(text.size());
    const bool named = text.size() >= shortNameLength;
    // clang-format off
    switch (text.front()) {
    case 'y': return {text, &Fields::year};
    // The length of the run picks the meaning: `M` and `MM` are the number, three or more the
    // name. `d` works alike, with the day of the month and the weekday.
    case 'M': return named ? Token{text, &Fields::monthName, monthNames} : Token{text, &Fields::month};
    case 'd': return named ? Token{text, &Fields::weekdayName, weekdayNames} : Token{text, &Fields::day};
    case 'H': return {text, &Fields::hour};
    case 'h': return {text, &Fields::hourOfHalfDay};
    case 't': return {text, &Fields::halfDay, halfDayNames};
    case 'm': return {text, &Fields::minute};
    case 's': return {text, &Fields::second};
    case 'f': return {text, &Fields::millisecond};
    default: return {text};
    }
    // clang-format on
}

bool takeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

bool takeName(std::string_view& text, const Token& token, int& index) {
    // Matching is case-sensitive. On failure `index` is left one past the last name, so the fields
    // must then be discarded, as `parseDate` does.
    for (index = 0; index < std::ssize(token.names); ++index)
        if (takeText(text, token.name(index)))
            return true;
    return false;
}

bool takeNumber(std::string_view& text, std::size_t leastDigits, int& number) {
    // A single letter accepts one or two digits, longer runs at most four. The limit separates
    // numbers that touch: `yyyyMMdd` reads "20240305" as 2024, 3 and 5. It also keeps `number` far
    // from overflow.
    const std::size_t mostDigits = std::clamp<std::size_t>(leastDigits, 2, 4);
    const std::string_view digits = text.substr(0, std::min(mostDigits, text.find_first_not_of("0123456789")));
    text.remove_prefix(digits.size());
    number = 0;
    for (const char digit : digits)
        number = number * 10 + (digit - '0');
    return digits.size() >= leastDigits;
}

std::optional<DateTime> momentOf(Fields fields) {
    // A 12-hour clock shows 1 to 12, and the -1 of an absent hour passes.
    if (fields.hourOfHalfDay == 0 || fields.hourOfHalfDay > 12)
        return std::nullopt;
    if (fields.hourOfHalfDay > 0)
        fields.hour = fields.hourOfHalfDay % 12 + 12 * fields.halfDay;
    if (fields.monthName >= 0)
        fields.month = fields.monthName + 1;
    // The constructor is the one check of ranges, so 31 February ends here as an empty result.
    try {
        return DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second,
                        fields.millisecond);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

std::string formatDate(DateTime moment, std::string_view pattern) {
    // The hour maps 0 to 12, 12 to 12 and 13 to 1, and the half day is 0 before noon and 1 from
    // noon on.
    const Fields fields{.year = moment.year(),
                        .month = moment.month(),
                        .day = moment.day(),
                        .hour = moment.hour(),
                        .minute = moment.minute(),
                        .second = moment.second(),
                        .millisecond = moment.millisecond(),
                        .monthName = moment.month() - 1,
                        .weekdayName = static_cast<int>(moment.weekday()),
                        .hourOfHalfDay = (moment.hour() + 11) % 12 + 1,
                        .halfDay = moment.hour() / 12};
    std::string text;
    while (!pattern.empty()) {
        const Token token = takeToken(pattern);
        if (!token.field)
            text += token.text;
        else if (!token.names.empty())
            text += token.name(fields.*token.field);
        else
            text += fmt::format("{:0{}}", fields.*token.field, token.text.size());
    }
    return text;
}

std::optional<DateTime> parseDate(std::string_view text, std::string_view pattern) {
    Fields fields;
    while (!pattern.empty()) {
        const Token token = takeToken(pattern);
        const bool fits = !token.field          ? takeText(text, token.text)
                          : token.names.empty() ? takeNumber(text, token.text.size(), fields.*token.field)
                                                : takeName(text, token, fields.*token.field);
        if (!fits)
            return std::nullopt;
    }
    // Text left over after the pattern is a mismatch too.
    return text.empty() ? momentOf(fields) : std::nullopt;
}

} // namespace engine
