#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// "Practice", the toys' playground "VoraruzUzuzaz", and the welcome screen "MainScreen".
void addToyScenes(engine::Scenes& catalogue);

void buildPractice(engine::Scene& scene);
void buildPlayground(engine::Scene& scene);
void buildMainScreen(engine::Scene& scene);

} // namespace scenes
