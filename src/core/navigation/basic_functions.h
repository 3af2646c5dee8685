#pragma once

#include "engine/scene/component.h"

#include <string_view>

// Small steps for a scene to bind to its buttons. All are static, so a button needs no component to run them.
namespace core {

class BasicFunctions : public engine::Component {
public:
    static void openURL(std::string_view link);
    static void Unpause();
    static void backToMainMenu();
    static void quit();
    static void changeScene(std::string_view scene);
};

class VimoKidsGameScreenManger : public engine::Component {
public:
    static void changeScene(std::string_view scene);
};

class ModeSelectionScript : public engine::Component {
public:
    static void selectGymMode();
    static void selectStandardMode();
};

class TwoPlayersMenu : public engine::Component {
public:
    static void disableTwoPlayerMode();
};

} // namespace core
