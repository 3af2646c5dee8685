/*
 * Implements sign-in through the platforms' game services, with every outcome, even an immediate
 * failure, delivered as a SignInTask, so callers handle them all alike. Where a game service is
 * set, SignIn chains two steps, fetching a credential and signing in to the cloud with it, and
 * finishSignIn ends the task the caller holds.
 */
#include "ballmaze/signin/provider_sign_in.h"

#include "engine/services/cloud.h"
#include "engine/services/log.h"

namespace Marblo {
namespace {

SignInTask faulted(const std::exception& exception) {
    SignInTask task;
    task.fault(exception.what());
    return task;
}

/// The last step: a fault passes on, success stores the method, and anything else is a failure of its own.
void finishSignIn(const SignInTask& signIn, const SignInTask& chain) {
    if (signIn.faulted())
        return chain.fault(signIn.error());
    if (!signIn.completed())
        return chain.fault(
            GameCenterSignIn::SignInFailedException("Game Center SignIn() failed to Sign In with Credential.").what());
    // The method is stored before the chain completes, so whoever waits on the chain finds it
    // already in the settings.
    SignInState::SetState(SignInState::State::GameCenter);
    chain.complete(signIn.result());
}

} // namespace

SignInTask GooglePlayServicesSignIn::FailTask() {
    SignInTask task;
    task.fault(engine::CloudError::unknownProvider);
    return task;
}

void GameCenterSignIn::InitializeGameCenterAuthentication(const std::function<void(bool)>&) {
    engine::log::info("InitializeGameCenterAuthentication failed - Game Center is not supported on this platform.");
}

SignInTask GameCenterSignIn::SignIn() {
    if (!gameService || !gameService->IsAuthenticated())
        return faulted(SignInFailedException("Game Center SignIn() failed - User not authenticated to Game Center."));
    const engine::AsyncResult<engine::Credential> fetch = gameService->FetchCredential();
    SignInTask chain;
    // The callbacks hold copies of the tasks, which share their outcome: ending the captured chain
    // ends the one returned below. A failed fetch ends it here, and no cloud sign-in is started.
    engine::cloud().whenFinished(fetch, [fetch, chain] {
        if (fetch.faulted())
            return chain.fault(fetch.error());
        if (!fetch.completed())
            return chain.fault(
                FetchCredentialFailedException("Game Center SignIn() failed to fetch credential.").what());
        const SignInTask signIn = engine::cloud().auth().signIn(fetch.result());
        engine::cloud().whenFinished(signIn, [signIn, chain] { finishSignIn(signIn, chain); });
    });
    return chain;
}

} // namespace Marblo
