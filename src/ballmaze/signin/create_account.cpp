#include "ballmaze/signin/create_account.h"

#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/signin/sign_in_tasks.h"

namespace Marblo {

void CreateAccount::Initialize() {
    open(StringConstants::NewAccountMenu);
}

void CreateAccount::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent || cancelledBy(source))
        return;
    const CreateAccountGUI& menu = *dialogComponent;
    if (is(source, menu.ContinueButton)) {
        const SignInTask created = auth->signUp(FieldText(menu.Email), FieldText(menu.Password));
        manager->PushState(std::make_unique<WaitForTask>(created, "", false));
    }
}

void CreateAccount::Resume(const ExitResult& results) {
    ShowUI();
    const engine::AsyncTask* waited = WaitedTask(results);
    if (!waited)
        return;
    if (waited->faulted()) {
        // The cloud's reason below, such as an address that is taken, says what to change.
        manager->PushState(std::make_unique<BasicDialog>(std::string(kFailed) + "\n" + waited->error()));
        return;
    }
    // Nobody waits for the name: the account is there already, and the name follows. A creation that was cancelled
    // made nobody to name, and must not rename whoever else may be signed in.
    if (const std::string name = FieldText(dialogComponent->DisplayName); waited->completed() && !name.empty())
        auth->updateDisplayName(name);
    manager->PopState();
}

} // namespace Marblo
