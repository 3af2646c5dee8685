#pragma once

#include "engine/services/date_time.h"

#include <optional>
#include <string>

namespace accounts {

/// Someone whose results are kept on this device, known by a name alone.
struct User {
    static constexpr int guestId = -1;

    std::string username; ///< In upper case.
    int userid;
    engine::DateTime lastlogin; ///< When this record was made.
    bool isCloudUser = false;

    User(std::string name, int id, engine::DateTime lookedUp)
        : username(std::move(name)), userid(id), lastlogin(lookedUp) {}

    void SetAsAcloudUser() { isCloudUser = true; }
};

/// Apart from the login screen (a `LoginHelper` is one), so that the database, the records and the cloud's sign-in
/// need nothing of that screen.
struct SignedInUser {
    /// Lasts for the run and is not stored.
    static inline std::optional<User> currentUser;
};

} // namespace accounts
