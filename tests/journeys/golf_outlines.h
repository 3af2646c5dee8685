#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <vector>

namespace testing_support {

/// An obstacle as the golf ball meets it, in world units: a circle, or a convex polygon.
struct Outline {
    std::vector<engine::Vec2> corners;
    engine::Vec2 centre;
    float radius = 0;
    float reach = 0;           ///< How near the ball's centre may come: its radius and room to spare.
    std::optional<float> when; ///< For a place that a moving circle will reach: seconds from now.
    int samples = 1;           ///< How many places of that circle are looked at.

    /// From the nearest edge; 0 inside.
    float distanceTo(engine::Vec2 point) const;
};

/// What the ball must keep clear of on the course on show: whatever stops it, and the hazards, with the places that
/// each moving circle will reach. Switches and the hole are for touching.
std::vector<Outline> obstacleOutlines();

} // namespace testing_support
