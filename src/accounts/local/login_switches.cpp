/*
 * Fits a menu to the login settings: some components remove their own object at the start if a
 * switch or the current user rules it out, and another labels a button from a stored setting.
 */
#include "accounts/local/login_switches.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/stored_setting_keys.h"
#include "core/texts/text.h"
#include "engine/services/settings.h"

namespace accounts {

using core::MasterManager;

void DestroyIfForceLogin::onStart() {
    if (MasterManager::forceUserLogin)
        object().destroy();
}

void DestroyIfNoCloud::onStart() {
    if (!MasterManager::useCloudAuth)
        object().destroy();
}

void DestroyIfNotDeveloper::onStart() {
    // Decided once, for whoever is signed in when the scene starts; with nobody signed in the
    // object goes as well.
    if (!LoginHelper::isAdmin())
        object().destroy();
}

void RequireUserLoginBtn::SetBtnTxt() {
    core::ManagerScript::logcat("RequireUserLoginBtn SetBtnTxt");
    // Only a stored 1 counts as required; another number reads as "No".
    const bool required = engine::settings().getInt(core::StoredSettingKeys::PREF_REQUIREUSERLOGIN) == 1;
    object().getInChildren<engine::Text>()->text =
        core::text("RequireUserLogin") + ": " + core::text(required ? "Yes" : "No");
}

void UserDetails::save() {
    MasterManager::quitToMainMenu();
}

void UserDetails::exit() {
    MasterManager::quitToMainMenu();
}

} // namespace accounts
