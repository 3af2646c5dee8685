#pragma once

#include "scenes/kit/screens.h"

namespace kit {

struct Pause {
    engine::Button& button; ///< The object "Pause".
    Dialog dialog;          ///< With "PauseResume" and "PauseLeave"; more may go in its `actions`.
};

/// A game's pause button, at the top left in place of a back button, and its dialog. Either way out restores the time
/// scale. Without `leave`, leaving goes to the main menu.
Pause pauseButton(Object& screen, Action leave = {});

} // namespace kit
