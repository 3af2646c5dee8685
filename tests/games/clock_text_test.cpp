/*
 * The clock text drops hours and fractions and shows negative times as zero: 3700 seconds read
 * 01:40.
 */
#include "games/scores/clock_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockText, ShowsTheMinutesAndSecondsPartsOnly) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "00:00"}, {75.4, "01:15"}, {3700, "01:40"}, {-3, "00:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(games::minutesAndSeconds(seconds), shown) << seconds;
}

} // namespace
