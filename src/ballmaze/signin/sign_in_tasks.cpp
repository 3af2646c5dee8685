/*
 * Holds the helpers with which the sign-in states start, follow and read cloud tasks, and read
 * what was typed.
 */
#include "ballmaze/signin/sign_in_tasks.h"

#include "ballmaze/shell/dialogs.h"
#include "engine/services/cloud.h"

namespace Marblo {

void FinishAs(const SignInTask& follower, const engine::AsyncTask& ended) {
    if (ended.faulted())
        follower.fault(ended.error());
    else if (ended.cancelled())
        follower.cancel();
}

SignInTask StoringSignInMethod(const SignInTask& signIn, SignInState::State method) {
    SignInTask stored;
    engine::cloud().whenFinished(signIn, [signIn, stored, method] {
        // A sign-in that faulted or was cancelled leaves the stored method untouched.
        if (!signIn.completed())
            return FinishAs(stored, signIn);
        SignInState::SetState(method);
        stored.complete(signIn.result());
    });
    return stored;
}

const engine::AsyncTask* WaitedTask(const ExitResult& results) {
    if (!results || !results->from<WaitForTask>())
        return nullptr;
    // Given a pointer, any_cast answers a mismatch with null instead of throwing. The returned
    // task lies inside results, so it must not be kept longer than they are.
    const auto* waited = std::any_cast<WaitForTask::Results>(&results->data);
    return waited ? &waited->task : nullptr;
}

std::string FieldText(const engine::Handle<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

} // namespace Marblo
