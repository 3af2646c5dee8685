#pragma once

#include "engine/scene/component.h"

namespace games::motion {

/// The motion games' menu: choose the direction of play, then the game that the tile chose starts.
class MotionGamesMenuManager : public engine::Component {
public:
    static void startGameHorizontal();
    static void startGameVertical();
};

} // namespace games::motion
