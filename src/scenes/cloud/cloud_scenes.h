#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// "CloudLogin" and "Dashboard".
void addCloudScenes(engine::Scenes& catalogue);

void buildCloudLogin(engine::Scene& scene);
void buildWorkoutDashboard(engine::Scene& scene);

} // namespace scenes
