/*
 * Computes z so that the reading has length 1: one axis at its end gives (0.5, 0, -0.87).
 */
#include "engine/services/accelerometer.h"

#include "engine/services/input.h"

#include <cmath>

namespace engine {

Vec3 StandInAccelerometer::acceleration() const {
    if (held)
        return *held;
    const Vec2 lean = input().keyAxes() * fullLean;
    return {lean.x, lean.y, -std::sqrt(1 - lean.x * lean.x - lean.y * lean.y)};
}

} // namespace engine
