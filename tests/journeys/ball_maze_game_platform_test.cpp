#include "ballmaze/signin/choose_sign_in_menu.h"
#include "ballmaze/signin/provider_sign_in.h"
#include "journeys/ball_maze_sign_in.h"

namespace {

using namespace testing;
using testing_support::BallMazeSignIn;

TEST_F(BallMazeSignIn, TheGamePlatformButtonsStayHiddenHereAndGreyedWhereTheyWouldShow) {
    openChoice();
    EXPECT_FALSE(app.shows("Game account"));

    engine::log::setInfoEnabled(true);
    Marblo::GameCenterSignIn::runtimePlatform = Marblo::GameCenterSignIn::RuntimePlatform::IPhone;
    play("tap DontSignIn\nwait 0.5\ntap SignInButton\nwait 0.5");
    Marblo::GameCenterSignIn::runtimePlatform = Marblo::GameCenterSignIn::RuntimePlatform::Desktop;
    EXPECT_TRUE(app.shows("Game account"));
    const auto& button = top<Marblo::ChooseSignInMenu>().dialogComponent->GameCenterSignIn;
    EXPECT_FLOAT_EQ(button->getInChildren<engine::Text>()->color.a, 0.3f);
    // It does not react, as the platform never reports the player signed in to its game service.
    EXPECT_THAT(app.controls(), Not(Contains(Field(&drive::ShownControl::name, "GameCenterSignIn"))));
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("Game Center is not supported on this platform.")));

    // The account screen's link of a game account fails at once where there is no such service.
    play("tap DontSignIn\nwait 0.5");
    auth().signInAnonymously();
    play("set sign_in_state int 4");
    openAccount();
    EXPECT_FALSE(app.shows("Link game account"));
    // A stored number that names no way of signing in reads as none, which shows the button again.
    play("tap MainButton\nwait 0.5\nset sign_in_state int 9\ntap AccountButton\nwait 0.5");
    play("tap AddGooglePlayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Sign in failed."));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Link game account"));
}

/// A game service that is signed in and hands out the credential it is given, or fails or cancels the fetch.
class StandInGameService : public Marblo::GameCenterSignIn::GameService {
public:
    bool authenticated = true;
    std::function<void(const engine::AsyncResult<engine::Credential>&)> finish;

    bool IsAuthenticated() const override { return authenticated; }
    engine::AsyncResult<engine::Credential> FetchCredential() override {
        engine::AsyncResult<engine::Credential> fetch;
        finish(fetch);
        return fetch;
    }
};

TEST_F(BallMazeSignIn, AGamePlatformSignInStoresItsMethodOnlyWhenItsCredentialSignsIn) {
    using Marblo::GameCenterSignIn;
    auth().signOut();
    auto service = std::make_shared<StandInGameService>();
    GameCenterSignIn::gameService = service;
    const auto outcome = [this] {
        const Marblo::SignInTask task = GameCenterSignIn::SignIn();
        app.runFrames(3);
        return task.completed() ? std::string("ok") : task.faulted() ? task.error() : "running";
    };
    const engine::Credential ada = engine::Credential::emailAndPassword(app.accountAddress, app.accountPassword);
    const std::vector<std::pair<std::function<void(const engine::AsyncResult<engine::Credential>&)>, std::string>>
        cases{
            {[](const auto& fetch) { fetch.fault("The game service is busy."); }, "The game service is busy."},
            {[](const auto& fetch) { fetch.cancel(); }, "Game Center SignIn() failed to fetch credential."},
            {[](const auto& fetch) {
                 fetch.complete({"game", "player", "token"});
             },
             "This way of signing in is not offered."},
            {[ada](const auto& fetch) { fetch.complete(ada); }, "ok"},
        };
    for (const auto& [finish, expected] : cases) {
        service->finish = finish;
        EXPECT_EQ(outcome(), expected);
        EXPECT_THAT(play("get sign_in_state"), ElementsAre(expected == "ok" ? "int 5" : "unset")) << expected;
    }
    EXPECT_EQ(signedIn(), app.accountAddress);

    service->authenticated = false;
    EXPECT_EQ(outcome(), "Game Center SignIn() failed - User not authenticated to Game Center.");
    GameCenterSignIn::gameService.reset();
}

} // namespace
