#pragma once

#include "engine/scene/scene.h"

namespace scenes {

/// The ways to a training of one's own: two editors and the quick presets.
void buildCustomMenu(engine::Scene& scene);
/// Puts a training together from pictures of the tasks.
void buildTaskEditor(engine::Scene& scene);
/// A short list of drop-downs, which starts out with seated and supported tasks.
void buildListEditor(engine::Scene& scene);

} // namespace scenes
