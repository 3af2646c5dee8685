#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// The reaping game.
void addCropScenes(engine::Scenes& catalogue);

} // namespace scenes
