/*
 * Shows the signed-in address and signs out; making auth_ first lets onStart read an up-to-date
 * record.
 */
#include "accounts/cloud/logout_mono.h"

#include "core/navigation/master_manager.h"

namespace accounts {

void LogoutMono::onStart() {
    auth_.emplace();
    if (accountText)
        accountText->text = MyCloudAuth::EmailAddress().value_or("");
}

void LogoutMono::SignOut() {
    MyCloudAuth::SignOut();
    core::MasterManager::changeScene(core::ScenesStrings::CloudLogin);
}

} // namespace accounts
