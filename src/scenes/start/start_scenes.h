#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// From the app's start to the main menu, and the notices about editions.
void addStartScenes(engine::Scenes& catalogue);

void buildStartup(engine::Scene& scene);
void buildLanguage(engine::Scene& scene);
void buildWelcomeScreen(engine::Scene& scene);
void buildConnectingScreen(engine::Scene& scene);
void buildNotSupported(engine::Scene& scene);
void buildNotPro(engine::Scene& scene);

} // namespace scenes
