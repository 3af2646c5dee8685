#pragma once

#include "accounts/cloud/my_cloud_auth.h"
#include "accounts/cloud/sign_in_progress.h"
#include "core/ui/dialogs.h"
#include "engine/ui/input_field.h"

namespace accounts {

/// The cloud sign-in screen. Whoever is signed in already is sent straight on.
class CloudAuthMono : public engine::Component {
public:
    engine::Handle<engine::InputField> signUpEmail, signUpPassword, signInEmail, signInPassword;
    engine::Handle<engine::Text> messageText;
    engine::Color successColor;
    engine::Handle<core::MaterialDialog> loadingDialog;

    void SignUp();
    void SignIn();
    void ClearErrorText();
    /// Shows the message in the user's language; after a success, goes on to the menu.
    void UpdateUI(const std::string& msg);

    /// Register, and sign in, the local user who is named by the cloud account's id.
    static void LocalSQLsignUp();
    static void LocalSQLsignIn();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { listening_.reset(); }

private:
    void AllreadyLoggedIn();
    void updateLastLogin() const;
    /// False while a request is under way: Enter still reaches a field under the dialog.
    bool beginRequest();

    static inline bool firstVisit_ = true;

    std::optional<MyCloudAuth> auth_;
    std::shared_ptr<SignInProgress> progress_ = std::make_shared<SignInProgress>();
    SignInProgress::State shown_;
    engine::Subscription listening_;
};

} // namespace accounts
