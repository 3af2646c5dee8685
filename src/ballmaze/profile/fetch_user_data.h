#pragma once

#include "ballmaze/shell/state_manager.h"

#include <string>

namespace Marblo {

namespace States {
/// Loads the signed-in player's profile into `CommonData::currentUser`, over the main menu, and then leaves.
///
/// No database is attached, so the load ends by its time-out and the profile stays unloaded.
class FetchUserData : public BaseState {
public:
    static constexpr const char* kNewProfileName = "Unnamed User";

    std::string userID;

    explicit FetchUserData(std::string id) : userID(std::move(id)) {}

    void Initialize() override;
    void Resume(const ExitResult& results) override;
    ExitResult Cleanup() override;
};
} // namespace States
using States::FetchUserData;

} // namespace Marblo
