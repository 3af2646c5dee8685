#pragma once

#include "engine/ui/text.h"

namespace accounts {

/// A menu's user label, and its ways to the login and administration screens.
class LoginManager : public engine::Component {
public:
    engine::Handle<engine::Text> usernameLabel;
    engine::Handle<engine::Object> settingsButton; ///< Inactive at first; only the administrator sees it.
    std::string adminName;

    static void goToLogin();
    static void goToCloudLogin();
    static void goToAdmin();
    static void changeScene(std::string_view scene);

    void showUser();

    void onStart() override { showUser(); }
};

/// Lets nobody use its menu without signing in, while login is forced.
class ForceLogin : public engine::Component {
public:
    engine::Handle<LoginManager> loginManager; ///< None on a menu without a user label.

    void onStart() override;

private:
    static void requireCloudUser();
    void requireLocalUser();
};

} // namespace accounts
