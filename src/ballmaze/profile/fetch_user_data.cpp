/*
 * Loads a user's profile, or creates it, by way of the state stack. Initialize pushes a
 * WaitingForDBLoad for the user's path, and Resume turns what it returns into
 * CommonData::currentUser before popping this state. A result from another kind of state leaves
 * the profile as it was.
 */
#include "ballmaze/profile/fetch_user_data.h"

#include "ballmaze/profile/waiting_for_db_load.h"
#include "ballmaze/shell/common_data.h"
#include "engine/services/log.h"

namespace Marblo {

void FetchUserData::Initialize() {
    manager->PushState(std::make_unique<WaitingForDBLoad<UserData>>(CommonData::kUsersPath + userID));
}

void FetchUserData::Resume(const ExitResult& results) {
    using Load = WaitingForDBLoad<UserData>;
    if (results && results->from<Load>()) {
        const auto& loaded = std::any_cast<const Load::Results&>(results->data);
        // A failed load is kept apart from a load that found no record. Only the second creates
        // and pushes a new profile, since after a failure a record may well exist and could be
        // replaced.
        if (!loaded.wasSuccessful) {
            CommonData::currentUser.reset();
        } else if (loaded.results) {
            CommonData::currentUser.emplace(CommonData::kUsersPath + userID, CommonData::app);
            CommonData::currentUser->Initialize(*loaded.results);
            engine::log::info("Fetched user " + loaded.results->name);
        } else {
            engine::log::info("Could not find user " + userID + " - Creating new profile.");
            CommonData::currentUser.emplace(CommonData::kUsersPath + userID, CommonData::app);
            CommonData::currentUser->Initialize(UserData(kNewProfileName, userID));
            CommonData::currentUser->PushData();
        }
    }
    // No game-platform sign-in runs on this platform, so there is never an automatic sign-in to start afterwards.
    manager->PopState();
}

ExitResult FetchUserData::Cleanup() {
    return StateExitValue{typeid(FetchUserData), {}};
}

} // namespace Marblo
