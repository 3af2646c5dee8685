#pragma once

#include "ballmaze/signin/sign_in_form.h"
#include "ballmaze/signin/sign_in_menus.h"

namespace Marblo {

namespace States {
/// Signs in with an e-mail address and a password. A failure keeps the screen for another try.
class SignInWithEmail : public SignInForm<SignInGUI> {
public:
    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
};

/// Asks for a mail with which to choose a new password, and then says how that went.
class PasswordReset : public SignInForm<PasswordResetGUI> {
public:
    static constexpr const char* kSentFormat = "A password reset email has been sent to {}";
    static constexpr const char* kFailed = "Could not reset password.";

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    /// What the player is told once the request has ended.
    static std::string Outcome(const engine::AsyncTask& request, const std::string& email);
};
} // namespace States
using States::PasswordReset;
using States::SignInWithEmail;

} // namespace Marblo
