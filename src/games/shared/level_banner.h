#pragma once

#include "engine/scene/object.h"
#include "engine/services/time.h"

#include <cmath>

namespace games {

/// How fast a level banner rises at height `y`: quick at both ends and slowest around `lingerAt`, so that it lingers in
/// the middle of the screen. Units a second; `speed` and `slowest` are the game's tuning.
inline float bannerSpeed(float y, float lingerAt, float speed, float slowest) {
    const float fromMiddle = std::abs(y - lingerAt);
    return fromMiddle + speed * (slowest + fromMiddle);
}

/// Moves a level banner up by one frame at `bannerSpeed`, at `x` across, and gives the speed it moved at.
inline float raiseBanner(engine::Object& banner, float x, float lingerAt, float speed, float slowest) {
    const float y = banner.localPosition().y;
    const float moved = bannerSpeed(y, lingerAt, speed, slowest);
    banner.setLocalPosition({x, y + engine::time().delta() * moved, 1});
    return moved;
}

} // namespace games
