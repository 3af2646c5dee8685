#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// Whether the lane runner's tutorial has been shown in this run.
inline bool laneRunnerTutorialSeen = false;

void buildLaneRunner(engine::Scene& scene);
void addRunnerScenes(engine::Scenes& catalogue);

} // namespace scenes
