#pragma once

#include "engine/scene/scene.h"
#include "games/tower/tower_game_manager.h"

/// The tower's play area in world units. It is as tall as the screen allows, so that someone slow, who needs half a
/// second on each floor, still lasts a minute before the floors carry the ball into the ceiling.
namespace scenes::tower {

inline constexpr float viewHalfHeight = 10;
inline constexpr float ceilingHeight = 6.6f; ///< Of the ceiling's middle, just below the HUD.
inline constexpr float ballRadius = 0.4f;
inline constexpr float floorWidth = 2.5f, floorThickness = 0.5f;
/// Where the walls begin, a little beyond the reach of the outermost floors: a ball against a wall lands seldom,
/// and then rides up unless the player turns back.
inline constexpr float wallInside = 11.7f;

/// The ceiling, walls, backdrop, ball and first floors; returns the manager with its templates set.
games::TowerGameManager& buildTowerWorld(engine::Scene& scene);

} // namespace scenes::tower
