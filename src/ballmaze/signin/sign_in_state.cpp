/*
 * Keeps the last sign-in method in the settings store as a plain integer.
 */
#include "ballmaze/signin/sign_in_state.h"

#include "ballmaze/shell/string_constants.h"
#include "engine/services/settings.h"

namespace Marblo {

SignInState::State SignInState::GetState() {
    constexpr int first = static_cast<int>(State::Unknown), last = static_cast<int>(State::GameCenter);
    const int stored = engine::settings().getInt(StringConstants::SignInStateKey, first);
    // The range is checked before the cast: 5 reads as GameCenter, while 6 or -1 reads as Unknown.
    return stored < first || stored > last ? State::Unknown : static_cast<State>(stored);
}

void SignInState::SetState(State state) {
    engine::settings().setInt(StringConstants::SignInStateKey, static_cast<int>(state));
    engine::settings().save();
}

} // namespace Marblo
