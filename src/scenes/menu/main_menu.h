#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// The main menu, and the menus for choosing a training that it leads to.
void addMenuScenes(engine::Scenes& catalogue);

void buildMainMenu(engine::Scene& scene);

} // namespace scenes
