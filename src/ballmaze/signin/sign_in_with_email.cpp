/*
 * Runs the e-mail sign-in form and the password-reset form. Each sends its cloud request from
 * HandleUIEvent, pushes a WaitForTask over itself and judges the ended task in Resume.
 */
#include "ballmaze/signin/sign_in_with_email.h"

#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/string_helper.h"
#include "ballmaze/signin/sign_in_tasks.h"

#include <fmt/format.h>

namespace Marblo {

void SignInWithEmail::Initialize() {
    open(StringConstants::SignInMenu);
}

void SignInWithEmail::HandleUIEvent(engine::Object& source, const std::any&) {
    // The menu is checked first because cancelledBy reads its Cancel button through the handle.
    if (!dialogComponent || cancelledBy(source))
        return;
    const SignInGUI& menu = *dialogComponent;
    if (is(source, menu.ContinueButton)) {
        // As typed: whatever is wrong with them, the cloud says so.
        const SignInTask signIn = auth->signIn(FieldText(menu.Email), FieldText(menu.Password));
        // The wait is on the storing task, not on the sign-in itself, so the method is in the
        // settings before a successful sign-in closes the form.
        manager->PushState(
            std::make_unique<WaitForTask>(StoringSignInMethod(signIn, SignInState::State::Email), "", false));
    } else if (is(source, menu.ForgotPasswordButton)) {
        manager->PushState(std::make_unique<PasswordReset>());
    }
}

void SignInWithEmail::Resume(const ExitResult& results) {
    ShowUI();
    const engine::AsyncTask* waited = WaitedTask(results);
    // Coming back from anything but a wait, such as the password-reset form, leaves this form open
    // as it was.
    if (!waited)
        return;
    if (waited->faulted())
        manager->PushState(std::make_unique<BasicDialog>(StringHelper::SigninInFailureString(*waited)));
    else
        manager->PopState();
}

void PasswordReset::Initialize() {
    open(StringConstants::PasswordResetMenu);
}

void PasswordReset::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent || cancelledBy(source))
        return;
    const PasswordResetGUI& menu = *dialogComponent;
    if (is(source, menu.ContinueButton)) {
        manager->PushState(std::make_unique<WaitForTask>(auth->sendPasswordReset(FieldText(menu.Email)), "", false));
    }
}

std::string PasswordReset::Outcome(const engine::AsyncTask& request, const std::string& email) {
    if (request.faulted())
        return std::string(kFailed) + "\n" + request.error();
    // Only a request that went through has sent anything.
    if (!request.completed())
        return std::string(kFailed) + "\nThe request was canceled, so no email went out.";
    // The format is a pointer to text, so fmt::runtime moves its check to run time; the address
    // takes the place of the braces.
    return fmt::format(fmt::runtime(kSentFormat), email);
}

void PasswordReset::Resume(const ExitResult& results) {
    ShowUI();
    const engine::AsyncTask* waited = WaitedTask(results);
    if (!waited)
        return;
    // The address is read before the swap, which takes this form and its field off the stack. The
    // dialog replaces the form whether the request worked or not.
    const std::string told = Outcome(*waited, FieldText(dialogComponent->Email));
    manager->SwapState(std::make_unique<BasicDialog>(told));
}

} // namespace Marblo
