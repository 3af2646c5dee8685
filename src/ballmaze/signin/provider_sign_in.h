#pragma once

#include "ballmaze/signin/sign_in_tasks.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace Marblo {

/// Sign-in through the game service of one mobile platform, which this build never runs on: every sign-in and link
/// fails at once, and its button stays hidden.
struct GooglePlayServicesSignIn {
    static bool GooglePlayServicesEnabled() { return false; }
    static bool CanAutoSignIn() { return false; }
    static SignInTask SignIn() { return FailTask(); }
    static SignInTask LinkAccount() { return FailTask(); }
    static void SignOut() {}
    static void InitializeGooglePlayGames() {}
    /// A task that has faulted already.
    static SignInTask FailTask();
};

/// Sign-in through the game service of another mobile platform. Its button shows only there, and greyed until the
/// service reports that the player is signed in to it, which never happens in this build.
struct GameCenterSignIn {
    struct FetchCredentialFailedException : std::runtime_error {
        using runtime_error::runtime_error;
    };
    struct SignInFailedException : std::runtime_error {
        using runtime_error::runtime_error;
    };

    enum class RuntimePlatform { Desktop, Android, IPhone };
    /// Where the game runs: this build is for the desktop.
    static inline RuntimePlatform runtimePlatform = RuntimePlatform::Desktop;

    /// What the platform's game service offers. There is none unless a platform sets it.
    class GameService {
    public:
        virtual ~GameService() = default;
        virtual bool IsAuthenticated() const = 0;
        virtual engine::AsyncResult<engine::Credential> FetchCredential() = 0;
    };
    static inline std::shared_ptr<GameService> gameService;

    static bool IsGameCenterEnabled() { return runtimePlatform == RuntimePlatform::IPhone; }
    /// There is no development environment on which it would show as well.
    static bool ShouldShowGameCenterSignIn() { return IsGameCenterEnabled(); }
    /// Would tell whether the player is signed in to the game service; here it only says that it cannot.
    static void InitializeGameCenterAuthentication(const std::function<void(bool)>& callback);
    /// Signs in with the game service's credential, and stores GameCenter as the method once that has worked.
    static SignInTask SignIn();
};

} // namespace Marblo
