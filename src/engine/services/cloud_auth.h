#pragma once

#include "engine/base/signal.h"
#include "engine/services/async_task.h"

#include <optional>

namespace engine {

struct CloudUser {
    std::string id;
    std::optional<std::string> email; ///< In lower case.
    std::optional<std::string> displayName;
    std::optional<std::string> photoUrl;

    bool isAnonymous() const { return !email; }
    bool operator==(const CloudUser&) const = default;
};

/// Proof of who somebody is. Accounts take only `emailAndPassword`; that of any other provider is refused.
struct Credential {
    static constexpr std::string_view passwordProvider = "password";

    std::string provider;
    std::string name;
    std::string secret;

    static Credential emailAndPassword(std::string email, std::string password) {
        return {std::string(passwordProvider), std::move(email), std::move(password)};
    }
};

/// The app's one cloud sign-in, which survives a restart. Call it from the main thread. Its tasks finish on the
/// cloud's own thread, and only after `currentUser` has changed and `stateChanged` has been emitted.
/// They fault with a text of `CloudError`; a sign-in that a sign-out overtakes is cancelled.
class CloudAuth {
public:
    static constexpr std::size_t shortestPassword = 6;

    virtual std::optional<CloudUser> currentUser() = 0;

    /// Creates the account and signs it in.
    virtual AsyncResult<CloudUser> signUp(const std::string& email, const std::string& password) = 0;
    virtual AsyncResult<CloudUser> signIn(const Credential& credential) = 0;
    AsyncResult<CloudUser> signIn(const std::string& email, const std::string& password) {
        return signIn(Credential::emailAndPassword(email, password));
    }
    /// An anonymous user who is signed in already stays so.
    virtual AsyncResult<CloudUser> signInAnonymously() = 0;
    /// Takes effect at once, with or without a network.
    virtual void signOut() = 0;
    virtual AsyncTask sendPasswordReset(const std::string& email) = 0;

    /// Gives the current, anonymous user an address and a password. The id and the documents stay.
    virtual AsyncResult<CloudUser> link(const Credential& credential) = 0;
    virtual AsyncResult<CloudUser> updateDisplayName(const std::string& name) = 0;
    /// Removes the current user with all their documents, and signs out.
    virtual AsyncTask deleteAccount() = 0;

    /// On the main thread, whenever `currentUser` gives another answer.
    Signal<> stateChanged;

protected:
    ~CloudAuth() = default;
};

} // namespace engine
