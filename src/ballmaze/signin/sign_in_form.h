#pragma once

#include "ballmaze/shell/dialogs.h"
#include "ballmaze/signin/sign_in_result.h"
#include "engine/services/cloud.h"
#include "engine/services/cloud_auth.h"

namespace Marblo {

namespace States {
/// What the e-mail, new-account and password-reset forms share: the app's cloud account service, their menu, and
/// Cancel, which leaves the form and says so in the `SignInResult` that it hands back.
template <class GUI>
class SignInForm : public DialogState<GUI> {
public:
    engine::CloudAuth* auth = nullptr;
    bool canceled = false;

    /// Hands back a `SignInResult`.
    ExitResult Cleanup() override {
        this->DestroyUI();
        return StateExitValue{typeid(*this), SignInResult{canceled}};
    }

protected:
    void open(const char* menuName) {
        auth = &engine::cloud().auth();
        this->dialogComponent = this->template SpawnUI<GUI>(menuName);
    }
    /// Leaves the form when `source` is its Cancel button, and tells whether it was.
    bool cancelledBy(const engine::Object& source) {
        if (!this->is(source, this->dialogComponent->CancelButton))
            return false;
        canceled = true;
        this->manager->PopState();
        return true;
    }
};
} // namespace States
using States::SignInForm;

} // namespace Marblo
