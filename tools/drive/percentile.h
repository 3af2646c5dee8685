#pragma once

#include <algorithm>
#include <vector>

namespace drive {

/// The value that that share of the values lie at or below, such as 0.5 for the median.
inline double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

} // namespace drive
