#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// "MainMazeSelect", "Maze", "MazeWellDone", "MazeWorldEnd" and "MazePauseScreen".
void addMazeScenes(engine::Scenes& catalogue);

} // namespace scenes
