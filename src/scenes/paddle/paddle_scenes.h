#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// "Paddle", the circular game opened from the calibration screen, and "PaddleDuel".
void addPaddleScenes(engine::Scenes& catalogue);

} // namespace scenes
