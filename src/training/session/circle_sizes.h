#pragma once

/// The target circle's sizes, as scales of its object.
namespace training::circle_sizes {

inline constexpr float radiusPerScale = 1.6f; ///< Layout units, of which the ball's range is 170.
inline constexpr int full = 116;
inline constexpr int easy = 45, medium = 35, hard = 26;

} // namespace training::circle_sizes
