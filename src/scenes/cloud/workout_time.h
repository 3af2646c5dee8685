#pragma once

#include "engine/scene/scene.h"

namespace scenes {

/// Counts the time for which the scene is open as workout time. Every scene in which the user exercises calls this,
/// with a prefix of its own, such as "golf". The prefix is stored with the records, so never change it.
void recordWorkoutTime(engine::Scene& scene, std::string prefix);

} // namespace scenes
