#pragma once

#include "engine/scene/scene.h"

namespace scenes {

void buildMainMenu(engine::Scene& scene);

} // namespace scenes
