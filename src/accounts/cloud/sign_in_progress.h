#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace accounts {

/// What the cloud's thread leaves for the sign-in screen to show in its next frame.
class SignInProgress {
public:
    struct State {
        std::string message;
        bool success = false; ///< Stays set.
        bool loading = false;
    };

    void begin();
    /// Ends the wait with a message of `MyCloudAuth::Notify`.
    void AuthStringMsg(const std::string& msg);
    /// Leaves one that has not been shown yet.
    void clearMessage();
    /// The state, if it is due to be shown.
    std::optional<State> takeUpdate();

    static bool isSuccess(const std::string& msg);

private:
    std::mutex mutex_;
    State state_;
    bool update_ = false;
};

} // namespace accounts
