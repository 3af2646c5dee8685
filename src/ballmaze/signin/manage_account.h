#pragma once

#include "ballmaze/shell/state_manager.h"
#include "ballmaze/signin/sign_in_menus.h"
#include "engine/services/cloud_auth.h"

namespace Marblo {

namespace States {
/// The signed-in account: signing out, giving a guest account an address, and deleting the account.
class ManageAccount : public BaseState {
public:
    static constexpr const char* kUnnamed = "vimo";
    static constexpr const char* kDeleteTitle = "Delete Account?";
    static constexpr const char* kDeleteQuestion = "This will delete your account, and all saved maps.  Are you sure?";

    engine::Handle<ManageAccountGUI> menuComponent;
    engine::CloudAuth* auth = nullptr;

    void Initialize() override;
    void InitializeUI();
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    ExitResult Cleanup() override;
};

/// Links an e-mail address and a password to the guest account that is signed in.
class AddEmail : public BaseState {
public:
    engine::CloudAuth* auth = nullptr;
    engine::Handle<AddEmailGUI> dialogComponent;

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
    ExitResult Cleanup() override;
};

/// Deletes the cloud account once the player has confirmed it, and then reports how that went. It shows nothing
/// itself: the wait shows over it.
class DeleteAccount : public BaseState {
public:
    static constexpr const char* kFailed = "Account deletion failed.";
    static constexpr const char* kDeleted = "Account has been deleted.";

    bool isComplete = false;
    bool wasSuccessful = false;
    std::string userId;

    void Initialize() override;
    void Resume(const ExitResult& results) override;
    void Suspend() override { HideUI(); }
};
} // namespace States
using States::AddEmail;
using States::DeleteAccount;
using States::ManageAccount;

} // namespace Marblo
