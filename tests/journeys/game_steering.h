#pragma once

#include "engine/math/vector.h"

#include <functional>
#include <memory>

namespace testing_support::steering {

/// A way of leaning for each game that the long journeys play, as a tilt ratio asked for before each frame. Each
/// follows what its game puts in reach: the coin, the egg, the gap, the target. They read the live scene, so that
/// one made before a game opens steers it once it does, and leans level while there is nothing to follow.
using Steering = std::function<engine::Vec2()>;

/// Under the lowest coin or magnet of the catch game.
engine::Vec2 chaseCoins();
/// Tips the egg game's bar towards the egg, and back against the ball's speed.
engine::Vec2 rollToEgg();
/// Keeps leaning one way in the tower and turns back at a wall.
Steering sweepTheTower();
/// Of no lean and a full lean either way, the one that keeps the pipe's craft farthest from what lies ahead.
engine::Vec2 dodgeInThePipe();
/// To the lane runner's lane whose next obstacle is farthest off.
engine::Vec2 dodgeInTheLanes();
/// To the nearest collectable ahead of a motion game's piece, round a hazard in the way.
engine::Vec2 chaseInTheMotionGames();
/// Towards the side of the next crop that still stands.
engine::Vec2 reapTheNextCrop();
/// Keeps the duel's paddle under the ball.
engine::Vec2 followTheDuelBall();
/// Turns the ring paddle to where the ball is heading.
engine::Vec2 meetTheRingBall();
/// Towards the practice target on show.
engine::Vec2 towardsTheTarget();
/// Along the shortest way through the tilt maze on show, cell by cell; it plans afresh for each new maze.
Steering solveTheMaze();
/// Along the cheapest route of the ball maze's map in play; it plans afresh for each ball and map.
Steering pilotTheBallMaze();

} // namespace testing_support::steering
