#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a share of the way from `from` to `to`; the share is clamped to [0, 1].
template <class Value>
constexpr Value blend(Value from, Value to, float share) {
    return from + (to - from) * clamp01(share);
}

/// Where `value` lies between `from` and `to`, clamped to [0, 1]; 0 when the two are equal.
constexpr float shareOf(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Eases a share in and out.
constexpr float smoothStep(float share) {
    share = clamp01(share);
    return share * share * (3 - 2 * share);
}

/// The value wrapped into [0, period).
inline float wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    return wrapped < period ? wrapped : 0;
}

/// The shortest turn from one angle to another, in degrees within [-180, 180).
inline float angleBetween(float from, float to) {
    return wrap(to - from + 180, 360) - 180;
}

/// Rounds halves to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace engine
