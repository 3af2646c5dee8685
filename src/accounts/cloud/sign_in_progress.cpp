/*
 * Passes sign-in results from the cloud's thread to the frame loop under one mutex. update_ marks
 * a state not yet taken, so several changes between two frames arrive as one, the latest.
 */
#include "accounts/cloud/sign_in_progress.h"

#include "accounts/cloud/my_cloud_auth.h"
#include "core/log/manager_script.h"

#include <utility>

namespace accounts {

void SignInProgress::begin() {
    const std::scoped_lock lock(mutex_);
    state_.loading = update_ = true;
}

void SignInProgress::AuthStringMsg(const std::string& msg) {
    core::ManagerScript::logcat("AuthStringMsg {}", msg);
    const std::scoped_lock lock(mutex_);
    // Leaving out loading resets it to false, which ends the wait. The old success is read before
    // the state is replaced.
    state_ = {.message = msg, .success = state_.success || isSuccess(msg)};
    update_ = true;
}

void SignInProgress::clearMessage() {
    const std::scoped_lock lock(mutex_);
    if (!update_)
        state_.message.clear();
}

std::optional<SignInProgress::State> SignInProgress::takeUpdate() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(update_, false) ? std::optional(state_) : std::nullopt;
}

bool SignInProgress::isSuccess(const std::string& msg) {
    return msg == MyCloudAuth::signedUp || msg == MyCloudAuth::signedIn;
}

} // namespace accounts
