#pragma once

#include "scenes/kit/kit.h"

namespace scenes {

/// What the header leaves free between the logo and its buttons, for tabs or a title.
inline constexpr kit::Place headerMiddle{176, 24, 556, kit::theme::touch};

/// The top of a main menu: the logo and the buttons "Activity", "User", "Settings" and "Quit". It enforces the login
/// where one is required. Returns the row of buttons.
engine::Object& menuHeader(engine::Object& screen, engine::Action quit);

} // namespace scenes
