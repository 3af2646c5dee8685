/*
 * Offers the ways to sign in and leaves the screen once a user is signed in or signing in is
 * declined. HandleUIEvent pushes a state for the chosen way; when that state ends, Resume checks
 * its result and the current user, then pops this menu, reports on the task or stays. Buttons of
 * platform services are shown according to what those services report.
 */
#include "ballmaze/signin/choose_sign_in_menu.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/string_helper.h"
#include "ballmaze/signin/create_account.h"
#include "ballmaze/signin/provider_sign_in.h"
#include "ballmaze/signin/sign_in_result.h"
#include "ballmaze/signin/sign_in_with_email.h"
#include "engine/services/cloud.h"
#include "engine/ui/control.h"

namespace Marblo {
namespace {

void setVisible(const engine::Handle<engine::Object>& button, bool visible) {
    if (button)
        button->setActive(visible);
}

} // namespace

void ChooseSignInMenu::Initialize() {
    auth = &engine::cloud().auth();
    dialogComponent = SpawnUI<ChooseSignInGUI>(StringConstants::ChooseSignInMenu);
    setVisible(dialogComponent->GooglePlaySignIn, GooglePlayServicesSignIn::GooglePlayServicesEnabled());
    InitializeGameCenterUI();
}

void ChooseSignInMenu::InitializeGameCenterUI() {
    // Copied so that the callback captures the handle by value and does not depend on this state,
    // which may have left the stack by the time it is called.
    const engine::Handle<engine::Object> button = dialogComponent->GameCenterSignIn;
    setVisible(button, GameCenterSignIn::ShouldShowGameCenterSignIn());
    // Has to come before authentication starts, or it could undo an answer that arrives at once.
    // Without Game Center the button stays inactive.
    SetButtonActive(button, false);
    if (GameCenterSignIn::IsGameCenterEnabled())
        GameCenterSignIn::InitializeGameCenterAuthentication(
            [button](bool authenticated) { SetButtonActive(button, authenticated); });
}

void ChooseSignInMenu::SetButtonActive(const engine::Handle<engine::Object>& button, bool active) {
    if (!button)
        return;
    // Neither the click nor the swell of a press: a button that does not react should not seem to.
    for (engine::Control* control : button->getAll<engine::Control>()) {
        control->interactable = active;
        // The faint text tells it already; the control's own dimming would fade it twice.
        control->dimsWhenDisabled = false;
    }
    if (auto* text = button->getInChildren<engine::Text>())
        text->color = text->color.withAlpha(active ? 1.0f : kInactiveTextAlpha);
}

void ChooseSignInMenu::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    const ChooseSignInGUI& menu = *dialogComponent;
    constexpr const char* signingIn = "Signing In";
    if (is(source, menu.CreateAccountButton)) {
        manager->PushState(std::make_unique<CreateAccount>());
    } else if (is(source, menu.SignInButton)) {
        manager->PushState(std::make_unique<SignInWithEmail>());
    } else if (is(source, menu.AnonymousSignIn)) {
        const SignInTask task = StoringSignInMethod(auth->signInAnonymously(), SignInState::State::Anonymous);
        manager->PushState(std::make_unique<WaitForTask>(task, signingIn, true));
    } else if (is(source, menu.DontSignIn)) {
        // Set before the pop, because PopState runs the Resume of the state below before it
        // returns.
        CommonData::isNotSignedIn = true;
        manager->PopState();
    } else if (is(source, menu.GooglePlaySignIn)) {
        manager->PushState(std::make_unique<WaitForTask>(GooglePlayServicesSignIn::SignIn(), signingIn, true));
    } else if (is(source, menu.GameCenterSignIn)) {
        manager->PushState(std::make_unique<WaitForTask>(GameCenterSignIn::SignIn(), signingIn, true));
    }
}

void ChooseSignInMenu::Resume(const ExitResult& results) {
    ShowUI();
    if (!results || !results->data.has_value())
        return;
    // The pointer form of any_cast yields null for another type instead of throwing, so a result
    // of the other kind can still be tried.
    const auto* returned = std::any_cast<SignInResult>(&results->data);
    const engine::AsyncTask* waited = WaitedTask(results);
    const bool counts = (returned && !returned->Canceled) || (waited && !waited->cancelled());
    if (!counts)
        return;
    // The current user decides, not the task's own outcome. PopState retires this state inside its
    // own Resume, which the manager allows; returning at once keeps the code below from pushing a
    // dialog over the state now on top.
    if (auth->currentUser()) {
        CommonData::isNotSignedIn = false;
        manager->PopState();
        return;
    }
    // A sign-in or a new account that ended with nobody signed in leaves this screen as it was: its result says
    // nothing more.
    if (waited)
        manager->PushState(std::make_unique<BasicDialog>(StringHelper::SigninInFailureString(*waited)));
}

ExitResult ChooseSignInMenu::Cleanup() {
    DestroyUI();
    // Success and refusal give the same empty data; the state below can tell the source by its
    // type, and the outcome is left in CommonData::isNotSignedIn.
    return StateExitValue{typeid(ChooseSignInMenu), {}};
}

} // namespace Marblo
