#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

void buildLaneRunner(engine::Scene& scene);
void addRunnerScenes(engine::Scenes& catalogue);

} // namespace scenes
