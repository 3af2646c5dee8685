#pragma once

#include "engine/scene/scenes.h"
#include "scenes/motion/motion_looks.h"

namespace scenes {

/// The motion games' menu and the three games.
void addMotionScenes(engine::Scenes& catalogue);

/// One motion game, laid out for both directions of play.
void buildMotionGame(engine::Scene& scene, const motion::MotionLook& look);

} // namespace scenes
