#pragma once

#include "accounts/local/panel_slide.h"
#include "accounts/user.h"
#include "engine/ui/input_field.h"

namespace accounts {

/// The login screen: registering, logging in and the signed-in user's panel.
class LoginHelper : public engine::Component, public SignedInUser {
public:
    engine::Handle<engine::InputField> loginName, registerName, registerYear;
    engine::Handle<engine::Object> error; ///< Inactive at first, with a `Text` below it.
    engine::Handle<engine::Object> welcomePanel, loginPanel, registerPanel, userPanel;
    engine::Handle<engine::Text> welcomeText, usernameText;

    /// Whether the developer is signed in.
    static bool isAdmin();
    static void logout();

    /// Makes the user, who still has to log in. (`register` is a keyword.)
    void register_();
    void login();
    void loggedIn();
    void uilogout();
    void goToRegister() { slide(loginPanel, registerPanel); }
    void goToLogin() { slide(registerPanel, loginPanel); }
    void userpanel() { slide(welcomePanel, userPanel); }
    static void stats();
    static void userDetails();
    static void debugshowbalance();
    /// Returns to whatever sent the user here.
    void backToScene();
    /// Back to results that wait to be saved, if there are any; else to the menu.
    void back();
    void errorMsg(std::string text, bool clearInputs);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void slide(engine::Handle<engine::Object> out, engine::Handle<engine::Object> in);
    void registerChecked(const std::string& name, const std::string& year);
    void reportUnreadableRecords(const std::exception& failure);
    void fadeError();

    PanelSlide slide_;
    bool fading_ = false;
    bool returning_ = false;
};

} // namespace accounts
