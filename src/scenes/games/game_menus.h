#pragma once

#include "engine/scene/scenes.h"

namespace scenes {

/// The menus of the Home and Kids editions, and the list of two-player games.
void addGameMenus(engine::Scenes& catalogue);

} // namespace scenes
