#pragma once

#include <string>

namespace records {

/// Without decimals, as in "86%": how the charts and the dashboards show a score.
std::string wholePercentText(float percent);

} // namespace records
