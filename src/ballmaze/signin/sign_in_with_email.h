#pragma once

#include "ballmaze/shell/state_manager.h"
#include "ballmaze/signin/sign_in_menus.h"
#include "engine/services/cloud_auth.h"

namespace Marblo {

namespace States {
/// Signs in with an e-mail address and a password. A failure keeps the screen for another try.
class SignInWithEmail : public BaseState {
public:
    engine::CloudAuth* auth = nullptr;
    engine::Handle<SignInGUI> dialogComponent;
    bool canceled = false;

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    /// Hands back a `SignInResult`.
    ExitResult Cleanup() override;
};

/// Asks for a mail with which to choose a new password, and then says how that went.
class PasswordReset : public BaseState {
public:
    static constexpr const char* kSentFormat = "A password reset email has been sent to {}";
    static constexpr const char* kFailed = "Could not reset password.";

    engine::CloudAuth* auth = nullptr;
    engine::Handle<PasswordResetGUI> dialogComponent;
    bool canceled = false;

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    /// Hands back a `SignInResult`.
    ExitResult Cleanup() override;
    /// What the player is told once the request has ended.
    static std::string Outcome(const engine::AsyncTask& request, const std::string& email);
};
} // namespace States
using States::PasswordReset;
using States::SignInWithEmail;

} // namespace Marblo
