#pragma once

namespace Marblo {

/// How the player last signed in, kept in the settings store under "sign_in_state".
struct SignInState {
    enum class State { Unknown = 0, SignedOut = 1, Email = 2, Anonymous = 3, GooglePlayServices = 4, GameCenter = 5 };

    /// What was stored; Unknown while nothing is, or when the stored number names no state.
    static State GetState();
    /// Stores it at once.
    static void SetState(State state);
};

} // namespace Marblo
