#pragma once

#include "games/motion/game_manager.h"
#include "scenes/games/play_frame.h"
#include "scenes/motion/motion_looks.h"

namespace scenes::motion {

/// A text key of that game, such as "MotionRiverTutorialTitle".
std::string key(const MotionLook& look, std::string_view suffix);

/// The score, lives, level and progress along the top, the level announcement, the floating score changes and the
/// end panel.
void hud(const PlayFrame& frame, games::motion::GameManager& game, const MotionLook& look);

} // namespace scenes::motion
