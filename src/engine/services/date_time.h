#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day as a wall clock shows them, to the millisecond and without a time zone.
class DateTime {
public:
    /// The zero date: the first moment of the year 1.
    DateTime() = default;
    /// Months and days count from 1. Throws `std::invalid_argument` if there is no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    Weekday weekday() const;

    /// The start of its day.
    DateTime midnight() const;
    DateTime plusSeconds(double seconds) const;
    DateTime plusDays(int days) const;
    /// Keeps the day of the month, or takes the last one of a shorter month.
    DateTime plusMonths(int months) const;
    /// Negative if `earlier` is in fact later.
    double secondsSince(DateTime earlier) const;
    /// How many midnights lie between the two.
    int daysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds_ = 0;
};

int daysInMonth(int year, int month);

/// Writes a date by a pattern such as "yyyy-MM-dd HH:mm:ss" or "MMMM dd, yyyy". Its fields are yyyy; M, MM, and MMM,
/// MMMM for the month's English name; d, dd, and ddd, dddd for the weekday's; H, HH; h, hh with tt for AM or PM;
/// m, mm; s, ss; fff. Anything else stands for itself.
std::string formatDate(DateTime moment, std::string_view pattern);
/// The reverse; nothing unless the whole text fits the pattern and names a real moment.
std::optional<DateTime> parseDate(std::string_view text, std::string_view pattern);

} // namespace engine
