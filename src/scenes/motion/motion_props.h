#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "scenes/motion/motion_looks.h"

namespace scenes::motion {

/// The templates from which a motion game's pick-ups, hazards and scenery are copied.
engine::Template collectable(const MotionLook& look, const std::string& name, int index);
engine::Template hazard(const MotionLook& look, const std::string& name);
engine::Template scenery(const MotionLook& look);

/// The piece that a player steers, with its banking body and its look.
engine::Object& piece(engine::Scene& scene, const MotionLook& look, bool playerTwo);

} // namespace scenes::motion
