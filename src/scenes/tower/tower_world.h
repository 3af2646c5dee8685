#pragma once

#include "engine/scene/scene.h"
#include "games/tower/tower_game_manager.h"

/// The tower's play area in world units: the camera sees 8 above and below the middle.
namespace scenes::tower {

inline constexpr float viewHalfHeight = 8;
inline constexpr float ceilingHeight = 5.2f; ///< Of the ceiling's middle, just below the HUD.
inline constexpr float ballRadius = 0.4f;
inline constexpr float floorWidth = 4, floorThickness = 0.5f;

/// The ceiling, walls, backdrop, ball and first floors; returns the manager with its templates set.
games::TowerGameManager& buildTowerWorld(engine::Scene& scene);

} // namespace scenes::tower
