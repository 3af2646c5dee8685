#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// "Stats" and "RawData".
void addStatsScenes(engine::Scenes& catalogue);

void buildStats(engine::Scene& scene);
void buildRawData(engine::Scene& scene);

} // namespace scenes
