#pragma once

#include <string>

namespace games {

/// "mm:ss" from the minutes and seconds parts of a span, as the games' clocks show it: an hour and a quarter shows
/// "15:00", and a negative span "00:00".
std::string minutesAndSeconds(double seconds);

} // namespace games
