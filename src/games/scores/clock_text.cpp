/*
 * Drops fractions and whole hours: 3725.9 becomes 3725, of which 125 lie past the hour, giving
 * "02:05".
 */
#include "games/scores/clock_text.h"

#include <fmt/format.h>

namespace games {

std::string minutesAndSeconds(double seconds) {
    constexpr int perMinute = 60, perHour = 3600;
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole % perHour / perMinute, whole % perMinute);
}

} // namespace games
