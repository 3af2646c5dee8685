#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

inline constexpr std::string_view firstScene = "Startup";

/// Adds every scene of the app.
void addAll(engine::Scenes& catalogue);

} // namespace scenes
