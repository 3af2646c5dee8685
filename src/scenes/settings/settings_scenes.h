#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// The settings, and the screens that they lead to.
void addSettingsScenes(engine::Scenes& catalogue);

void buildSettings(engine::Scene& scene);
void buildAdvancedSettings(engine::Scene& scene);
void buildModeSelection(engine::Scene& scene);
void buildAdmin(engine::Scene& scene);
void buildSensorCheckup(engine::Scene& scene);

} // namespace scenes
