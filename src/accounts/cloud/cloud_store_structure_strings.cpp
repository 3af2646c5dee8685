/*
 * Builds slash-separated cloud paths, each by extending the shorter one: user, profile, activity
 * log, day. Nothing is cached, so each call follows the user recorded in MyCloudAuth at that
 * moment.
 */
#include "accounts/cloud/cloud_store_structure_strings.h"

#include "accounts/cloud/my_cloud_auth.h"
#include "engine/services/clock.h"

#include <fmt/core.h>

namespace accounts {
namespace {

constexpr const char* notAvailable = "N/A";

} // namespace

std::string CloudStoreStructureStrings::userDocument() {
    return fmt::format("{}/{}", USERS, MyCloudAuth::Uid().value_or(""));
}

std::string CloudStoreStructureStrings::profileDocument() {
    return fmt::format("{}/{}/{}", userDocument(), USER_PROFILES, CloudUserProfileManager::GetCurrentProfileUid());
}

std::string CloudStoreStructureStrings::activityLog() {
    return fmt::format("{}/{}", profileDocument(), ACTIVITY_LOG);
}

// The account's id appears twice, as user and as profile: for "u1" on 5 March 2024 this gives
// users/u1/user_profiles/u1/activity_log/2024-03-05.
std::string CloudStoreStructureStrings::todaysDocument() {
    return fmt::format("{}/{}", activityLog(), engine::formatDate(engine::clock().now(), LOGS_DATE_FORMAT));
}

std::string CloudUserProfileManager::GetCurrentProfileName() {
    return MyCloudAuth::DisplayName().value_or(notAvailable);
}

std::string CloudUserProfileManager::GetCurrentProfileUid() {
    return MyCloudAuth::Uid().value_or(notAvailable);
}

} // namespace accounts
