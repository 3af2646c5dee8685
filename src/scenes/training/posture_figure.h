#pragma once

#include "scenes/kit/blocks.h"
#include "training/figure/figure_view.h"
#include "training/session/man_anim_script.h"

namespace scenes {

/// The figure that shows a task's posture once it is given one with `StartAnimation`. It fits any place; one that is
/// 9 wide to 10 high suits it. For a still thumbnail, set its `animationSpeed` to 0.
training::ManAnimScript& postureFigure(engine::Object& parent, engine::Place place);

/// A figure that stands on its board and faces the user like a mirror image. `placeOf` tells where its joints are.
training::FigureView& bodyFigure(engine::Object& parent, engine::Place place);

} // namespace scenes
