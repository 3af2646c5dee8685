#pragma once

#include "engine/scene/scenes.h"

/// The pipe flight, for one player ("Pipe") and for two ("Pipe2Players").
namespace scenes {

void addPipeScenes(engine::Scenes& catalogue);

void buildPipe(engine::Scene& scene, bool twoPlayers);

} // namespace scenes
