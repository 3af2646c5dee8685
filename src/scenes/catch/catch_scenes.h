#pragma once

#include "engine/scene/scenes.h"

/// The catch game: its menu, difficulty choice, play scene and level table.
namespace scenes {

void addCatchScenes(engine::Scenes& catalogue);

/// The play scene "EggGame".
void buildCatchGame(engine::Scene& scene);

} // namespace scenes
