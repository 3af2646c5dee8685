#pragma once

#include "ballmaze/signin/sign_in_form.h"
#include "ballmaze/signin/sign_in_menus.h"

namespace Marblo {

namespace States {
/// Makes a new account, which is then signed in, and gives it the chosen name.
class CreateAccount : public SignInForm<CreateAccountGUI> {
public:
    static constexpr const char* kFailed = "Could not create account.";

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
};
} // namespace States
using States::CreateAccount;

} // namespace Marblo
