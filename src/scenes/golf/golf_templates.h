#pragma once

#include "games/golf/game_setup.h"

namespace scenes {

/// Gives the course builder its four kinds of obstacle and their pictures.
void fillGolfTemplates(games::golf::GameSetup& setup);

} // namespace scenes
