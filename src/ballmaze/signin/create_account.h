#pragma once

#include "ballmaze/shell/state_manager.h"
#include "ballmaze/signin/sign_in_menus.h"
#include "engine/services/cloud_auth.h"

namespace Marblo {

namespace States {
/// Makes a new account, which is then signed in, and gives it the chosen name.
class CreateAccount : public BaseState {
public:
    static constexpr const char* kFailed = "Could not create account.";

    engine::CloudAuth* auth = nullptr;
    engine::Handle<CreateAccountGUI> dialogComponent;
    bool canceled = false;

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    /// Hands back a `SignInResult`.
    ExitResult Cleanup() override;
};
} // namespace States
using States::CreateAccount;

} // namespace Marblo
