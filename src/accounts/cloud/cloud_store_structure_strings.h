#pragma once

#include <string>

namespace accounts {

/// Where things are in the cloud's documents. The paths are those of the signed-in user and their current profile.
struct CloudStoreStructureStrings {
    static constexpr const char* USERS = "users";
    static constexpr const char* USER_DISPLAY_NAME = "google_display_name";
    static constexpr const char* USER_EMAIL = "email";
    static constexpr const char* USER_UID = "uid";
    static constexpr const char* USER_PHOTO_URL = "photourl";
    static constexpr const char* USER_LAST_LOGIN = "last_login";

    static constexpr const char* USER_PROFILES = "user_profiles";
    /// One document a day, named by its local date, with the seconds of each activity.
    static constexpr const char* ACTIVITY_LOG = "activity_log";
    static constexpr const char* LOGS_DATE_FORMAT = "yyyy-MM-dd";

    /// Reserved: a profile's fields, and its other collections.
    static constexpr const char* PROFILE_UID = "uid";
    static constexpr const char* PROFILE_DISPLAY_NAME = "display_name";
    static constexpr const char* CHALLENGE_TASKS = "challenge_tasks";
    static constexpr const char* TEST_TASKS = "test_tasks";
    static constexpr const char* TRAINING_TASKS = "training_tasks";

    static std::string userDocument();
    static std::string profileDocument();
    static std::string activityLog();
    static std::string todaysDocument();
};

/// An account has one profile, with the account's own name and id. Both give "N/A" where there is none.
struct CloudUserProfileManager {
    static std::string GetCurrentProfileName();
    static std::string GetCurrentProfileUid();
};

} // namespace accounts
