#pragma once

#include "ballmaze/model/level_map.h"

#include <vector>

namespace Marblo::autopilot {

/// A cell of the route and how to roll into it.
struct Waypoint {
    engine::Vec2 cell;    ///< World x and z of its centre.
    bool charge = false;  ///< Roll in at full tilt, as onto a spring.
    bool arrival = false; ///< Where a teleport puts the ball.
};

/// The cheapest way over the map from the start to the goal: round walls and mines, with the wind of the arrows, over
/// springs, through teleports, and by way of a switch where spikes are in the way. Empty without one.
std::vector<Waypoint> planRoute(const LevelMap& map);

/// Follows a route by tilt alone.
class Pilot {
public:
    explicit Pilot(std::vector<Waypoint> route) : route_(std::move(route)) {}

    /// The tilt ratio wanted for the ball at that place and speed (world x and z).
    engine::Vec2 steer(engine::Vec2 position, engine::Vec2 velocity);
    void restart() { next_ = 0; }
    std::size_t reached() const { return next_; }

private:
    std::vector<Waypoint> route_;
    std::size_t next_ = 0;
};

} // namespace Marblo::autopilot
