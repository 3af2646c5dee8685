#pragma once

#include <string>

namespace games::crop {

/// Percent of the passed crops that were reaped, rounded half to even and capped at 100; 0 with none passed.
float reapShare(int reaped, int passed);
/// The two shares, rounded half to even but not capped, are capped and weighted by the wheat percent.
float totalShare(int wheatReaped, int wheatPassed, int cornReaped, int cornPassed, int wheatPercent);
/// Minutes and seconds, such as "04:00".
std::string clockText(int seconds);

} // namespace games::crop
