#pragma once

#include "scenes/kit/kit.h"

namespace scenes {

/// The search for a second board, and the button that connects it. The button shows while the main menu's tab is the
/// games tab and `shown`, if given, holds.
void twoPlayerButton(kit::Object& parent, kit::Words words, kit::Place place, std::function<bool()> shown = {});

/// The scene "Player2Games".
void buildTwoPlayerMenu(engine::Scene& scene);

} // namespace scenes
