/*
 * Plain functions without state turn crop counts into capped percentages and seconds into a clock
 * text.
 */
#include "games/crop/shares.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace games::crop {
namespace {

constexpr float whole = 100;

/// Half to even, the rounding of every share the player reads.
float roundedShare(int reaped, int passed) {
    // With no crops passed the share is 0 instead of a division by zero; 1 of 8 is 12.5 and gives
    // 12.
    return passed == 0 ? 0 : std::nearbyint(static_cast<float>(reaped) / static_cast<float>(passed) * whole);
}

} // namespace

float reapShare(int reaped, int passed) {
    return std::min(roundedShare(reaped, passed), whole);
}

float totalShare(int wheatReaped, int wheatPassed, int cornReaped, int cornPassed, int wheatPercent) {
    const float wheat = std::min(roundedShare(wheatReaped, wheatPassed), whole);
    const float corn = std::min(roundedShare(cornReaped, cornPassed), whole);
    const auto percent = static_cast<float>(wheatPercent);
    // Wheat 100 and corn 50 at a wheat percent of 80 give (50 * 20 + 100 * 80) / 100 = 90.
    return (corn * (whole - percent) + wheat * percent) / whole;
}

std::string clockText(int seconds) {
    constexpr int secondsAMinute = 60;
    return fmt::format("{:02}:{:02}", seconds / secondsAMinute, seconds % secondsAMinute);
}

} // namespace games::crop
