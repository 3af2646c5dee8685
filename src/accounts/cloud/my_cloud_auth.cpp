/*
 * Keeps one static, mutex-guarded record of the cloud's current user and runs sign-up and sign-in
 * requests. Changes of state are compared with the record, which the static getters then read as
 * copies. The outcome of a request takes a separate path, through the signal behind Notify.
 */
#include "accounts/cloud/my_cloud_auth.h"

#include "core/log/manager_script.h"
#include "engine/services/number_text.h"

#include <mutex>

namespace accounts {
namespace {

using core::ManagerScript;
using engine::CloudUser;

// The texts are held beside the user because a missing name is stored as empty by checkState but
// as none by IfUserAlreadySigned.
struct LastSeen {
    std::optional<CloudUser> user;
    MyCloudAuth::Text displayName = "", emailAddress = "", uid = "", photoUrl;
};

std::mutex lastSeenMutex;
LastSeen lastSeenUnguarded;

// Returns a copy, so that no reader holds on to the record after the lock is released.
LastSeen lastSeen() {
    const std::scoped_lock lock(lastSeenMutex);
    return lastSeenUnguarded;
}

void remember(LastSeen seen) {
    const std::scoped_lock lock(lastSeenMutex);
    lastSeenUnguarded = std::move(seen);
}

void checkState(engine::CloudAuth& instance) {
    const auto current = instance.currentUser(), earlier = lastSeen().user;
    if (current == earlier)
        return;
    if (!current) {
        // An absent user that differs from the earlier one means there was an earlier one, so it
        // can be dereferenced.
        ManagerScript::logcat("Signed out {}", earlier->id);
        return remember({});
    }
    ManagerScript::logcat("Signed in {}", current->id);
    remember({current, current->displayName.value_or(""), current->email.value_or(""), current->id, current->photoUrl});
}

} // namespace

MyCloudAuth::MyCloudAuth() {
    ManagerScript::logcat("Setting up cloud authentication");
    auth = &engine::cloud().auth();
    // Listening starts before the first check, so a change between the two is not missed. The
    // lambda holds the pointer itself, which Clean() does not reset.
    stateChanges_ = auth->stateChanged.listen([instance = auth] { checkState(*instance); });
    checkState(*auth);
}

void MyCloudAuth::SignUp(const std::string& email, const std::string& password) const {
    report(engine::cloud().auth().signUp(email, password), true);
}

void MyCloudAuth::SignIn(const std::string& email, const std::string& password) const {
    report(engine::cloud().auth().signIn(email, password), false);
}

void MyCloudAuth::report(const engine::AsyncResult<CloudUser>& request, bool isSignUp) const {
    // A copy, since a new account needs its document even if the screen has been left by then.
    request.then([wrapper = *this, request, isSignUp] {
        const char* const what = isSignUp ? "Sign-up" : "Sign-in";
        if (request.cancelled())
            return ManagerScript::logcat("{} was cancelled", what);
        if (request.faulted()) {
            ManagerScript::logcat("{} failed: {}", what, request.error());
            return wrapper.Notify().emit(request.error());
        }
        const CloudUser& user = request.result();
        ManagerScript::logcat("User {}: {} ({})", isSignUp ? "created" : "signed in", user.displayName.value_or(""),
                              user.id);
        // Started before the success goes out: it replaces the whole document and would otherwise
        // wipe the last login that the screen adds on hearing of it. The fields come from the
        // static record, not from `user`.
        if (isSignUp)
            wrapper.myCloudStore.AddUserMetaData();
        wrapper.Notify().emit(isSignUp ? signedUp : signedIn);
    });
}

void MyCloudAuth::IfUserAlreadySigned() const {
    const auto current = engine::cloud().auth().currentUser();
    // Replaces the record without comparing. A later checkState that finds the same user leaves
    // these texts as they are.
    remember(current ? LastSeen{current, current->displayName, current->email, current->id, current->photoUrl}
                     : LastSeen{});
}

void MyCloudAuth::SignOut() {
    engine::cloud().auth().signOut();
    // Clears the record at once, even if no instance exists to hear the change.
    checkState(engine::cloud().auth());
}

bool MyCloudAuth::IsLoggedIn() {
    const bool loggedIn = user().has_value();
    ManagerScript::logcat("IsLoggedIn {}", engine::boolText(loggedIn));
    return loggedIn;
}

// Each getter takes the lock separately, so two calls in a row may describe different users if the
// state changes in between.
std::optional<CloudUser> MyCloudAuth::user() {
    return lastSeen().user;
}

MyCloudAuth::Text MyCloudAuth::DisplayName() {
    return lastSeen().displayName;
}

MyCloudAuth::Text MyCloudAuth::EmailAddress() {
    return lastSeen().emailAddress;
}

MyCloudAuth::Text MyCloudAuth::Uid() {
    return lastSeen().uid;
}

MyCloudAuth::Text MyCloudAuth::PhotoUrl() {
    return lastSeen().photoUrl;
}

} // namespace accounts
