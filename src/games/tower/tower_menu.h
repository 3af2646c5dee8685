#pragma once

#include "engine/scene/component.h"

namespace games {

/// The tower's first screen. Opened from here, the table only shows.
class TowerMenu : public engine::Component {
public:
    static constexpr const char* menuScene = "TowerMenu";
    static constexpr const char* gameScene = "TowerGame";

    void onStart() override;

    static void startGame();
    static void highScores();
    static void quit();
};

} // namespace games
