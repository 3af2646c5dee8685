#pragma once

#include "ballmaze/shell/state_manager.h"
#include "ballmaze/signin/sign_in_state.h"
#include "engine/services/cloud_auth.h"
#include "engine/ui/input_field.h"

namespace Marblo {

using SignInTask = engine::AsyncResult<engine::CloudUser>;

/// A task that ends as the sign-in ended, but only once a successful sign-in has stored its method. The method is
/// stored on the main thread, since the settings store belongs to it.
SignInTask StoringSignInMethod(const SignInTask& signIn, SignInState::State method);

/// Ends as the task ended, with the same error, unless that task completed.
void FinishAs(const SignInTask& follower, const engine::AsyncTask& ended);

/// The task that a waiting state hands back, when the exit value comes from one.
const engine::AsyncTask* WaitedTask(const ExitResult& results);

/// The text of a field of a menu, as typed; empty when the menu has no such field.
std::string FieldText(const engine::Handle<engine::InputField>& field);

} // namespace Marblo
