#pragma once

#include "engine/scene/scenes.h"

/// The egg-bump game, and the screen that its back key leads to.
namespace scenes {

void addEggBumpScenes(engine::Scenes& catalogue);

/// The play scene "IceAdventure".
void buildEggBump(engine::Scene& scene);

} // namespace scenes
