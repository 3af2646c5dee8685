/*
 * Represents a moment as one count of milliseconds from the start of 1 January of year 1, with no
 * time zone. Every part of the date is derived from that count by splitting it into whole days,
 * which `chrono` turns into a calendar date, and the time within the day. Arithmetic works on the
 * count directly, except for months, whose lengths differ.
 */
#include "engine/services/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

// These are 64 bits wide, which carries over to products such as `days * perDay`: 25 days are
// 2,160,000,000 ms, too many for a 32-bit `int`.
constexpr std::int64_t perSecond = 1000, perMinute = 60 * perSecond, perHour = 60 * perMinute, perDay = 24 * perHour;
constexpr chrono::local_days zeroDay{chrono::year(1) / 1 / 1};

chrono::local_days dayOf(std::int64_t milliseconds) {
    // `floor` rounds down before the zero day as well: -1 ms belongs to day -1, and `timeOfDay`
    // then gives 86,399,999 rather than a negative time.
    return zeroDay + chrono::floor<chrono::days>(chrono::milliseconds(milliseconds));
}

std::int64_t startOf(chrono::local_days day) {
    return (day - zeroDay).count() * perDay;
}

std::int64_t timeOfDay(std::int64_t milliseconds) {
    return milliseconds - startOf(dayOf(milliseconds));
}

bool within(int value, int least, int most) {
    return value >= least && value <= most;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Year and month are tested before `daysInMonth` is called with them, as it needs a real
    // month.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, daysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59) || !within(millisecond, 0, 999))
        throw std::invalid_argument("there is no such date or time of day");
    milliseconds_ = startOf(chrono::local_days(chrono::year(year) / month / day)) + hour * perHour +
                    minute * perMinute + second * perSecond + millisecond;
}

int DateTime::year() const {
    return static_cast<int>(chrono::year_month_day(dayOf(milliseconds_)).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(milliseconds_)).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(milliseconds_)).day()));
}

int DateTime::hour() const {
    return static_cast<int>(timeOfDay(milliseconds_) / perHour);
}

int DateTime::minute() const {
    // At 13:45:30 the time of day is 49,530,000 ms; the remainder within the hour is 2,730,000,
    // which holds 45 whole minutes.
    return static_cast<int>(timeOfDay(milliseconds_) % perHour / perMinute);
}

int DateTime::second() const {
    return static_cast<int>(timeOfDay(milliseconds_) % perMinute / perSecond);
}

int DateTime::millisecond() const {
    return static_cast<int>(timeOfDay(milliseconds_) % perSecond);
}

Weekday DateTime::weekday() const {
    // `c_encoding` counts from Sunday as 0, and `Weekday` has to count the same way.
    return static_cast<Weekday>(chrono::weekday(dayOf(milliseconds_)).c_encoding());
}

DateTime DateTime::midnight() const {
    DateTime result;
    result.milliseconds_ = startOf(dayOf(milliseconds_));
    return result;
}

DateTime DateTime::plusSeconds(double seconds) const {
    DateTime result;
    // Rounds to the nearest millisecond, so adding 0.0004 s changes nothing.
    result.milliseconds_ = milliseconds_ + std::llround(seconds * perSecond);
    return result;
}

DateTime DateTime::plusDays(int days) const {
    DateTime result;
    result.milliseconds_ = milliseconds_ + days * perDay;
    return result;
}

DateTime DateTime::plusMonths(int months) const {
    // Adding months keeps the day's number, even where the month has no such day. The smaller of
    // that date and the month's last day is taken, so 31 January 2024 plus one month is 29
    // February. The time of day is kept.
    const auto date = chrono::year_month_day(dayOf(milliseconds_)) + chrono::months(months);
    const chrono::year_month_day lastDay = date.year() / date.month() / chrono::last;
    DateTime result;
    result.milliseconds_ = startOf(chrono::local_days(std::min(date, lastDay))) + timeOfDay(milliseconds_);
    return result;
}

double DateTime::secondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds_ - earlier.milliseconds_) / perSecond;
}

int DateTime::daysSince(DateTime earlier) const {
    // Counts midnights passed, not spans of 24 hours: from 23:59 to 00:01 is 1. Negative if
    // `earlier` is on a later day.
    return static_cast<int>((dayOf(milliseconds_) - dayOf(earlier.milliseconds_)).count());
}

int daysInMonth(int year, int month) {
    // Follows leap years, giving 29 for February 2024. The month must be 1 to 12.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

} // namespace engine
