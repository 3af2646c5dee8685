#pragma once

#include "engine/services/cloud.h"

#include <stdexcept>

namespace platform {

/// Carries a text of `engine::CloudError`.
struct CloudFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct CloudSession {
    engine::CloudUser user;
    std::string token; ///< As good as the password: never log it.
};

/// An address in lower case, and a password.
struct Login {
    std::string email;
    std::string password;
};

/// Where accounts and documents are kept. It is made, used and destroyed on the cloud's thread; its operations block,
/// and throw `CloudFailure`. It trusts nothing of a session but the token.
class CloudBackend {
public:
    virtual ~CloudBackend() = default;

    virtual CloudSession signUp(const Login& login) = 0;
    virtual CloudSession signIn(const Login& login) = 0;
    virtual CloudSession signInAnonymously() = 0;
    virtual void signOut(const CloudSession& session) = 0;
    virtual void sendPasswordReset(const std::string& email) = 0;
    /// Returns the token to use from now on.
    virtual std::string link(const CloudSession& session, const Login& login) = 0;
    virtual void rename(const CloudSession& session, const std::string& displayName) = 0;
    virtual void deleteAccount(const CloudSession& session) = 0;

    virtual void write(const CloudSession& session, const std::string& document, engine::CloudStore::Write how,
                       const engine::CloudFields& fields) = 0;
    virtual std::optional<engine::CloudDocument> read(const CloudSession& session, const std::string& document) = 0;
    virtual std::vector<engine::CloudDocument> list(const CloudSession& session, const std::string& collection) = 0;
};

} // namespace platform
