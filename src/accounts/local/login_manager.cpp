/*
 * Labels a menu with the current user and, while login is forced, sends away those who are not
 * signed in. ForceLogin picks the cloud or the local check when the menu starts; the local one
 * tries the remembered name before it asks for a login. Both components work on the static
 * LoginHelper::currentUser.
 */
#include "accounts/local/login_manager.h"

#include "accounts/cloud/my_cloud_auth.h"
#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/stored_setting_keys.h"
#include "core/texts/localization_manager.h"
#include "core/texts/text.h"
#include "engine/services/locale.h"
#include "engine/services/settings.h"
#include "records/database/sql_helper.h"

namespace accounts {

using core::ManagerScript;
using core::MasterManager;
using core::ScenesStrings;

void LoginManager::goToLogin() {
    // Set before leaving, because LoginHelper::backToScene reads it to decide where to return.
    MasterManager::lastScene = ScenesStrings::MainMenu;
    MasterManager::changeScene(ScenesStrings::Login);
}

void LoginManager::goToCloudLogin() {
    MasterManager::changeScene(ScenesStrings::CloudLogin);
}

void LoginManager::goToAdmin() {
    MasterManager::lastScene = ScenesStrings::MainMenu;
    MasterManager::changeScene(ScenesStrings::Admin);
}

void LoginManager::changeScene(std::string_view scene) {
    ManagerScript::logcat("changing scene to: {}", scene);
    MasterManager::changeScene(scene);
}

void LoginManager::showUser() {
    const auto& user = LoginHelper::currentUser;
    if (!user) {
        const auto& texts = core::LocalizationManager::instance;
        // Until the texts are ready the label keeps what it shows.
        if (texts && texts->GetIsReady())
            usernameLabel->text = core::text("Login");
        else
            ManagerScript::logcat("localization not loaded");
        return;
    }
    usernameLabel->text = user->username;
    // Only adminName is put in upper case, so "Anna" there matches the user "ANNA" but not "Anna".
    if (settingsButton && user->username == engine::locale().upper(adminName))
        settingsButton->setActive(true);
}

void ForceLogin::onStart() {
    ManagerScript::logcat("ForceLogin");
    if (MasterManager::isRunOnProTab || !MasterManager::forceUserLogin)
        return;
    if (MasterManager::useCloudAuth)
        requireCloudUser();
    else
        requireLocalUser();
}

void ForceLogin::requireCloudUser() {
    // Needed only during this check. The static record it refreshes outlives it, but its listening
    // ends with the function.
    const MyCloudAuth auth;
    auth.IfUserAlreadySigned();
    if (!MyCloudAuth::IsLoggedIn())
        LoginManager::goToCloudLogin();
}

void ForceLogin::requireLocalUser() {
    if (LoginHelper::currentUser)
        return;
    const std::string name = engine::settings().getText(core::StoredSettingKeys::PREF_USERNAME);
    ManagerScript::logcat("usernamme: {}", name);
    if (name.empty())
        return LoginManager::goToLogin();
    LoginHelper::currentUser = records::SQLhelper::getUser(name);
    // The label may have been set to "Login" by its own onStart before the user was restored, so
    // it is written again.
    if (loginManager)
        loginManager->showUser();
}

} // namespace accounts
