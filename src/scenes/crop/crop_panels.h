#pragma once

#include "scenes/games/play_frame.h"

namespace games::crop {
class UIManager;
}

namespace scenes::crop {

/// The HUD's shares and clock, the guide text and the way to the custom menu.
void addHud(const PlayFrame& frame, games::crop::UIManager& ui);
/// The two cooldown icons; returns the right one's and the left one's objects.
std::pair<kit::Object*, kit::Object*> addCooldownIcons(kit::Object& screen, engine::Vec2 boardOnScreen);
/// Difficulty, play time and the balance of wheat and corn.
void addCustomMenu(kit::Object& screen, games::crop::UIManager& ui);
/// The shares reaped and the time played, at a custom game's end.
void addResults(kit::Object& screen, games::crop::UIManager& ui);

} // namespace scenes::crop
