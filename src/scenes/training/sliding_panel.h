#pragma once

#include "scenes/kit/blocks.h"
#include "training/session/slide_animation.h"

namespace scenes {

/// A panel at that place, out at first. It fades as it slides, and takes no touch unless it is nearly in.
training::SlideAnimation& slidingPanel(engine::Object& parent, const std::string& name, engine::Place place,
                                       engine::Vec2 outPosition, std::string tag = {});

/// A holder, as large as its parent, that fades away as the panel comes in.
engine::Object& givingWayTo(engine::Object& parent, std::string name, training::SlideAnimation& panel);

} // namespace scenes
