#pragma once

#include <cmath>

namespace games {

/// How fast a level banner rises at height `y`: quick at both ends and slowest around `lingerAt`, so that it lingers in
/// the middle of the screen. Units a second; `speed` and `slowest` are the game's tuning.
inline float bannerSpeed(float y, float lingerAt, float speed, float slowest) {
    const float fromMiddle = std::abs(y - lingerAt);
    return fromMiddle + speed * (slowest + fromMiddle);
}

} // namespace games
