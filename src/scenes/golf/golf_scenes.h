#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// Golf's level select, countdown, the courses for one and two players, and the screens between them.
void addGolfScenes(engine::Scenes& catalogue);

/// A course for one ball, or for two.
void buildGolfCourse(engine::Scene& scene, bool twoPlayers);

} // namespace scenes
