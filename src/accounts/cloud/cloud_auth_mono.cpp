/*
 * Runs the cloud sign-in screen as a relay between two threads. A request sets the loading flag
 * and goes to the cloud; the answer comes back on the cloud's thread as a string and is left in
 * the shared progress object. The next frame takes it from there, shows it in the user's language
 * and, after a success, leaves for the main menu. A user who is signed in at the start skips the
 * form.
 */
#include "accounts/cloud/cloud_auth_mono.h"

#include "accounts/cloud/cloud_store_structure_strings.h"
#include "accounts/user.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/texts/text.h"
#include "records/database/sql_helper.h"

namespace accounts {
namespace {

using core::ManagerScript;
using core::MasterManager;
using engine::CloudError;

// Fragments to look for inside a message, not whole messages. The first one found wins, so the
// order decides when a message holds two of them.
constexpr std::pair<const char*, const char*> keysOfErrors[]{
    {"email address is already in use by another account", "UserAlreadyExistError"},
    {CloudError::badAddress, "CloudBadAddress"},
    {CloudError::weakPassword, "CloudWeakPassword"},
    {CloudError::wrongPassword, "CloudWrongPassword"},
    {CloudError::lockedOut, "CloudLockedOut"},
    {CloudError::unreachable, "CloudUnreachable"},
    {CloudError::timedOut, "CloudUnreachable"},
    {CloudError::untrusted, "CloudUntrusted"},
    {CloudError::unsafeUrl, "CloudUnsafeUrl"},
    {CloudError::internal, "CloudFailed"},
};

std::string inUsersLanguage(const std::string& message) {
    for (const auto& [error, key] : keysOfErrors)
        if (message.find(error) != message.npos)
            return core::text(key);
    return message;
}

} // namespace

void CloudAuthMono::onStart() {
    auth_.emplace();
    // The cloud's thread never touches the component, which may be gone by the time it answers.
    listening_ =
        auth_->Notify().listen([progress = progress_](const std::string& msg) { progress->AuthStringMsg(msg); });
    // Making auth_ has just brought the static record up to date, so this already sees a user kept
    // from an earlier scene.
    if (MyCloudAuth::IsLoggedIn())
        AllreadyLoggedIn();
    else
        auth_->IfUserAlreadySigned();
}

void CloudAuthMono::AllreadyLoggedIn() {
    updateLastLogin();
    // The exchange runs before the && is decided, so the first call clears the flag even when
    // login is not forced.
    if (std::exchange(firstVisit_, false) && MasterManager::forceUserLogin)
        MasterManager::quitToMainMenu();
    else
        MasterManager::changeScene(core::ScenesStrings::Dashboard);
}

void CloudAuthMono::SignUp() {
    if (beginRequest())
        auth_->SignUp(signUpEmail->text(), signUpPassword->text());
}

void CloudAuthMono::SignIn() {
    if (beginRequest())
        auth_->SignIn(signInEmail->text(), signInPassword->text());
}

bool CloudAuthMono::beginRequest() {
    // Without auth_ the flag is left alone. Setting it here, not in the next frame, refuses a
    // second Enter within the same frame.
    if (!auth_ || std::exchange(shown_.loading, true))
        return false;
    // Must come before begin(), which marks an update as due: clearMessage() keeps the text while
    // one is due, so the old error would be shown again.
    ClearErrorText();
    progress_->begin();
    return true;
}

void CloudAuthMono::ClearErrorText() {
    progress_->clearMessage();
    messageText->text.clear();
}

void CloudAuthMono::onUpdate() {
    if (const auto update = progress_->takeUpdate()) {
        // Stored first, because UpdateUI reads the success flag from it.
        shown_ = *update;
        UpdateUI(shown_.message);
        loadingDialog->ShowHideDialog(shown_.loading);
    }
}

void CloudAuthMono::UpdateUI(const std::string& msg) {
    messageText->text = inUsersLanguage(msg);
    if (shown_.success)
        messageText->color = successColor;
    // Tests the message, not the flag that stays set, so a later update without a success text
    // does not leave the screen again.
    if (SignInProgress::isSuccess(msg)) {
        ManagerScript::logcat("AfterSignInAction");
        updateLastLogin();
        MasterManager::quitToMainMenu();
    }
}

void CloudAuthMono::updateLastLogin() const {
    // Rounded down explicitly, since a time point does not convert by itself to a coarser unit.
    const auto now = std::chrono::floor<engine::CloudTimestamp::duration>(std::chrono::system_clock::now());
    auth_->myCloudStore.AddToUserMetaData({{CloudStoreStructureStrings::USER_LAST_LOGIN, now}});
}

void CloudAuthMono::LocalSQLsignUp() {
    if (!MyCloudAuth::IsLoggedIn())
        return;
    const std::string uid = MyCloudAuth::Uid().value();
    // A user who is found is kept, so calling this again for the same account registers nothing.
    if (!records::SQLhelper::getUser(uid) && !records::SQLhelper::registerUser(uid, "0"))
        ManagerScript::logcatError("Could not register a local user for the cloud account");
}

void CloudAuthMono::LocalSQLsignIn() {
    if (!MyCloudAuth::IsLoggedIn())
        return;
    // Finds nobody unless the id has been registered locally, so LocalSQLsignUp has to come first
    // for a new account.
    SignedInUser::currentUser = records::SQLhelper::getUser(MyCloudAuth::Uid().value());
    if (SignedInUser::currentUser)
        SignedInUser::currentUser->SetAsAcloudUser();
}

} // namespace accounts
