#pragma once

#include "engine/scene/scene.h"

namespace scenes {

/// Plays the task queue, and shows its results.
void buildTrainingGame(engine::Scene& scene);

} // namespace scenes
