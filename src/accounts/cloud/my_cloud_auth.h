#pragma once

#include "accounts/cloud/my_cloud_store.h"

namespace accounts {

/// A screen's way to the app's one cloud sign-in. Making one brings the static record of the signed-in user up to
/// date, and it stays so while any exists. That record may be read from any thread.
class MyCloudAuth {
public:
    using Text = std::optional<std::string>;
    using Messages = engine::Signal<const std::string&>;

    static constexpr const char* signedUp = "Success signup";
    static constexpr const char* signedIn = "Success signin";

    static inline engine::CloudAuth* auth = nullptr;
    MyCloudStore myCloudStore;

    MyCloudAuth();

    /// How a request ended: `signedUp`, `signedIn` or the error. Emitted on the cloud's thread, so listen before
    /// asking.
    Messages& Notify() const { return *notify_; }
    void SignUp(const std::string& email, const std::string& password) const;
    void SignIn(const std::string& email, const std::string& password) const;
    /// Takes the current user over as they are: a missing name or address reads as none instead of as empty.
    void IfUserAlreadySigned() const;
    void Clean() const { auth = nullptr; }

    static void SignOut();
    static bool IsLoggedIn();

    static std::optional<engine::CloudUser> user();
    /// Empty while nobody is signed in.
    static Text DisplayName();
    static Text EmailAddress();
    static Text Uid();
    static Text PhotoUrl();

private:
    void report(const engine::AsyncResult<engine::CloudUser>& request, bool isSignUp) const;

    std::shared_ptr<Messages> notify_ = std::make_shared<Messages>(); ///< Shared with the requests under way.
    engine::Subscription stateChanges_;
};

} // namespace accounts
