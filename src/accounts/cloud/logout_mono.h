#pragma once

#include "accounts/cloud/my_cloud_auth.h"
#include "engine/ui/text.h"

namespace accounts {

/// The sign-out button.
class LogoutMono : public engine::Component {
public:
    engine::Handle<engine::Text> accountText; ///< Optional; shows who is signed in.

    /// Goes on to the sign-in screen.
    static void SignOut();

    void onStart() override;

private:
    std::optional<MyCloudAuth> auth_;
};

/// Gives its scene a document wrapper.
class CloudMono : public engine::Component {
public:
    std::optional<MyCloudStore> myCloudStore;

    void onStart() override { myCloudStore.emplace(); }
};

} // namespace accounts
