/*
 * Checks calendar moments: writing and reading them by pattern, refusing texts that name none,
 * arithmetic across month and year ends, and the simulated clock that the engine's fixture
 * supplies.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr std::string_view stored = "yyyy-MM-dd HH:mm:ss";

TEST(DateTime, PatternsWriteAndReadBack) {
    // Each row is used both ways, so a pattern here has to carry all that its moment holds.
    // Midnight and noon are both 12 on a twelve-hour clock: 0:07 is "12:07 AM" and 12:00 is "12:00
    // PM".
    const std::tuple<DateTime, std::string_view, std::string_view> cases[] = {
        {{2026, 3, 2, 14, 5, 9}, stored, "2026-03-02 14:05:09"},
        {{}, stored, "0001-01-01 00:00:00"},
        {{2024, 2, 29}, "MMMM dd, yyyy", "February 29, 2024"},
        {{2026, 12, 6}, "yyyyMMdd", "20261206"},
        {{2026, 11, 1, 0, 7}, "ddd d MMM yyyy h:mm tt", "Sun 1 Nov 2026 12:07 AM"},
        {{2026, 11, 21, 12, 0, 1, 50}, "d/M/yyyy hh:mm:ss.fff tt", "21/11/2026 12:00:01.050 PM"}};
    for (const auto& [moment, pattern, text] : cases) {
        EXPECT_EQ(formatDate(moment, pattern), text);
        EXPECT_EQ(parseDate(text, pattern), moment) << text;
    }
}

TEST(DateTime, ATextThatNamesNoMomentIsRefused) {
    // In turn: no time, no 29 February in 2026, month 13, hour 24, missing zeros, a trailing
    // letter, year 0.
    for (const char* text : {"", "2026-03-02", "2026-02-29 10:00:00", "2026-13-01 10:00:00", "2026-03-02 24:00:00",
                             "2026-3-2 10:00:00", "2026-03-02 10:00:00Z", "0000-01-01 00:00:00"})
        EXPECT_EQ(parseDate(text, stored), std::nullopt) << text;
}

TEST(DateTime, ArithmeticFollowsTheCalendar) {
    const DateTime evening(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(evening.weekday(), Weekday::Sunday);
    EXPECT_EQ(evening.plusSeconds(45.5), DateTime(2024, 1, 1, 0, 0, 15, 500));
    // Counts changes of date, not spans of 24 hours: 45 seconds across midnight make one day.
    EXPECT_EQ(evening.plusSeconds(45).daysSince(evening), 1);
    // February has no 31st, so the day is cut to the last one, the 29th in a leap year.
    EXPECT_EQ(evening.plusMonths(2), DateTime(2024, 2, 29, 23, 59, 30));
    EXPECT_EQ(evening.plusDays(-365).midnight(), DateTime(2022, 12, 31));
    EXPECT_EQ(evening.midnight().secondsSince(evening), -86370);
}

using WallClock = testing_support::EngineTest;

TEST_F(WallClock, TheSimulatedOneRunsOnThroughAPause) {
    runSeconds(1);
    clock.set({2026, 6, 30, 23, 59, 59});
    time().setScale(0);
    runSeconds(2);
    // The fixture's member clock hides the function of that name, hence the qualified call.
    EXPECT_EQ(engine::clock().now(), DateTime(2026, 7, 1, 0, 0, 1));
}

} // namespace
} // namespace engine
