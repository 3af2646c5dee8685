#pragma once

#include "scenes/kit/kit.h"

/// What every game's play scene has around its world.
namespace scenes {

struct PlaySetup {
    std::string music;    ///< A clip such as "golf/theme". It goes on through scenes that name the same one.
    std::string activity; ///< What the time in this scene is recorded as, such as "golf". Empty records nothing.
    kit::Action back;     ///< Empty: to the main menu.
    bool pausable = true; ///< False for a game that has a pause of its own, or none.
};

struct PlayFrame {
    kit::Object& screen; ///< The canvas; add the tutorial and the end panel to it.
    kit::Object& hud;    ///< A row along the top, filled from the middle; give its children a width.
};

/// A canvas with "Back" at the top left and "Pause" at the top right. The scene makes its own camera. However the
/// scene is left, time runs at its normal speed afterwards.
PlayFrame playFrame(engine::Scene& scene, PlaySetup setup);

/// A caption over a value in the HUD row. The caption's key names its object.
engine::Text& hudValue(const PlayFrame& frame, kit::Words caption, float width = 176);

struct EndPanel {
    kit::Object& root; ///< Inactive at first; activate it to show the panel.
    engine::Text& title;
    kit::Object& figures; ///< A column for up to three `endFigure`s.
    kit::Object& side;    ///< 440 x 312, for a high-score table or a picture such as "games/cup".
};

/// The panel at a game's end, with the buttons "ExitGame" and "PlayAgain". Both restore the time scale first.
/// An empty `again` reloads the scene; an empty `exit` goes to the main menu.
EndPanel endPanel(kit::Object& screen, kit::Words title, kit::Action again = {}, kit::Action exit = {});

/// A result on the end panel; returns its value.
engine::Text& endFigure(const EndPanel& panel, kit::Words caption);

/// Fills the end panel's side with the cup, for a game without a table.
void endCup(const EndPanel& panel);

} // namespace scenes
