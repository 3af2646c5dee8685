#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// "TowerMenu", "TowerGame" and "TowerHighScore".
void addTowerScenes(engine::Scenes& catalogue);

} // namespace scenes
