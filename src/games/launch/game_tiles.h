#pragma once

#include "core/settings/launch_keys.h"

#include <string>
#include <vector>

namespace games {

/// What one tile shows and opens.
struct GamePanelInfo {
    std::string SceneName;
    std::string Title;
    std::string localizationMangerKey; ///< The title's text key, and the name of the tile's object.
    std::string img;                   ///< 340 x 330.
    bool isMotionGame = false;
    core::LaunchSettings launch;
};

enum class GamesMenu { Pro, TwoPlayers, Home, Kids };

/// The tiles in data/games/tiles that a menu lists, in their order. A faulty file is logged and left out.
std::vector<GamePanelInfo> tilesOf(GamesMenu menu);

} // namespace games
