#pragma once

#include "engine/scene/scene.h"
#include "games/maze/maze_manager.h"

namespace scenes::maze {

/// The board, all levels with the one to play built, and the balls; returns the manager with its fields set.
games::MazeManager& buildMazeWorld(engine::Scene& scene);

} // namespace scenes::maze
