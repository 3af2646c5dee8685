#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/signin/choose_sign_in_menu.h"
#include "ballmaze/signin/manage_account.h"
#include "ballmaze/signin/provider_sign_in.h"
#include "ballmaze/signin/sign_in_with_email.h"
#include "engine/services/cloud.h"
#include "engine/services/files.h"
#include "platform/cloud/cloud_client.h"
#include "platform/cloud/secrets.h"
#include "support/journey_test.h"

#include <QTcpServer>
#include <thread>

namespace {

using namespace testing;
using Marblo::CommonData;

/// The ball maze's sign-in and account screens, played from its main menu on the cloud of the device.
class BallMazeSignIn : public testing_support::JourneyTest {
protected:
    BallMazeSignIn() {
        startWithKeys();
        play("open BallMaze\nwait 1");
    }

    Marblo::StateManager& stack() { return CommonData::mainGame->stateManager; }
    engine::CloudAuth& auth() { return engine::cloud().auth(); }
    std::optional<std::string> signedIn() {
        const auto user = auth().currentUser();
        return user ? user->email.value_or("guest") : std::optional<std::string>();
    }

    /// With nobody signed in, leaving settings brings a main menu that offers to sign in; that opens the choice.
    void openChoice() {
        auth().signOut();
        play("tap SettingsButton\ntap MainButton\nwait 0.5\ntap SignInButton\nwait 0.5");
        ASSERT_TRUE(app.shows("Play as a guest"));
    }
    /// Empties the field and types into it.
    void fill(const std::string& field, const std::string& text) {
        play("tap " + field);
        for (int i = 0; i < 40; ++i)
            app.key(engine::Key::Backspace);
        if (!text.empty())
            play("type " + text);
    }
    void emailForm(const std::string& address, const std::string& password) {
        fill("Email", address);
        fill("Password", password);
        play("tap ContinueButton\nwait 0.5");
    }
    /// The account screen, which needs a loaded profile.
    /// It waits for the main menu, behind the profile fetch that a sign-in starts.
    void openAccount() { play("until text Rollwright\nprofile player Player\nwait 0.5\ntap AccountButton\nwait 0.5"); }
    /// The state on top, which the test drives past the screen where no tap can reach.
    template <class State>
    State& top() {
        auto* state = dynamic_cast<State*>(&stack().CurrentState());
        if (!state)
            throw std::logic_error("another state is on top");
        return *state;
    }
    void click(const engine::Handle<engine::Object>& button) { stack().HandleUIEvent(*button); }
    /// Accounts on a server that cannot be reached, with the game opened anew on them, since what the scene holds of
    /// the cloud belongs to the one it was opened with. With `session`, ada was signed in there before.
    void loseTheServer(bool session) {
        QTcpServer stopped;
        ASSERT_TRUE(stopped.listen(QHostAddress::LocalHost));
        const std::string url = "http://127.0.0.1:" + std::to_string(stopped.serverPort());
        stopped.close();
        if (session) {
            ASSERT_FALSE(engine::writeFileAtomically(app.dataFolder() / "cloud_session.json",
                                                     R"({"id": "ada", "token": "earlier", "issuer": ")" + url + "\"}"));
        }
        // Out of the game first: it counts its time into the cloud it started with when it closes.
        play("open MainMenu\nwait 0.1");
        engine::services().provide<engine::Cloud, platform::CloudClient>(
            platform::CloudOptions{app.dataFolder(), url, true});
        play("open BallMaze\nwait 1");
    }
    static engine::AsyncTask cancelled() {
        engine::AsyncTask task;
        task.cancel();
        return task;
    }
};

TEST_F(BallMazeSignIn, AWrongPasswordFailsOnTheFormAndTheRightOneSignsInByEmail) {
    openChoice();
    play("tap SignInButton\nwait 0.5");
    emailForm(app.accountAddress, "not my password");
    EXPECT_TRUE(app.shows("Sign in failed.\nSign in can fail if you use an invalid username/password"));
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("unset"));
    EXPECT_EQ(signedIn(), std::nullopt);

    // OK goes back to the form as it was, for another try.
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows(app.accountAddress));
    fill("Password", app.accountPassword);
    play("key Enter\nwait 0.5");
    EXPECT_EQ(signedIn(), app.accountAddress);
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 2"));
    EXPECT_FALSE(CommonData::isNotSignedIn);
    // The main menu comes once the profile fetch has given up, as no profile is kept for a player.
    play("until text Rollwright");
    EXPECT_FALSE(app.shows("Sign in"));
}

TEST_F(BallMazeSignIn, CancelReturnsToTheChoiceAndNotSigningInToTheMenuWithItsSignInButton) {
    openChoice();
    for (const char* form : {"SignInButton", "CreateAccountButton"}) {
        play(std::string("tap ") + form + "\nwait 0.5\ntap CancelButton\nwait 0.5");
        EXPECT_TRUE(app.shows("Play as a guest")) << form;
        EXPECT_FALSE(app.shows("OK")) << form;
    }
    play("tap DontSignIn\nwait 0.5");
    EXPECT_TRUE(CommonData::isNotSignedIn);
    EXPECT_TRUE(app.shows("Sign in"));
    EXPECT_TRUE(app.shows("Rollwright"));
}

TEST_F(BallMazeSignIn, ANewAccountIsRefusedATakenAddressAndIsSignedInWithItsName) {
    openChoice();
    play("tap CreateAccountButton\nwait 0.5");
    fill("DisplayName", "Bob");
    emailForm(app.accountAddress, "another secret");
    EXPECT_TRUE(app.shows("Could not create account.\nThe email address is already in use"));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("New account"));

    emailForm("bob@example.org", "another secret");
    play("wait 0.5");
    EXPECT_EQ(signedIn(), "bob@example.org");
    EXPECT_EQ(auth().currentUser()->displayName, "Bob");
    play("until text Rollwright");
    // Only a sign-in stores how it was made.
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("unset"));
}

TEST_F(BallMazeSignIn, AGuestSignsInGetsAnAddressAndSignsOut) {
    openChoice();
    play("tap AnonymousSignIn\nwait 0.5");
    EXPECT_EQ(signedIn(), "guest");
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 3"));
    const std::string guestId = auth().currentUser()->id;

    openAccount();
    EXPECT_TRUE(app.shows("You play as a guest"));
    EXPECT_FALSE(app.shows("Sign out"));
    play("tap AddEmailButton\nwait 0.5");
    emailForm(app.accountAddress, "a secret");
    EXPECT_TRUE(app.shows("Sign in failed."));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Add an e-mail address"));

    emailForm("guest@example.org", "a secret");
    EXPECT_EQ(auth().currentUser()->id, guestId);
    EXPECT_THAT(texts(), Contains("vimo\nguest@example.org"));
    EXPECT_FALSE(app.shows("You play as a guest"));

    play("tap SignOutButton\nwait 0.5");
    EXPECT_EQ(signedIn(), std::nullopt);
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 1"));
    EXPECT_FALSE(CommonData::currentUser);
    EXPECT_TRUE(app.shows("Sign in"));
    EXPECT_FALSE(app.shows("Account"));
}

TEST_F(BallMazeSignIn, ASignInThatIsCancelledLeavesTheChoiceAsItWas) {
    openChoice();
    click(top<Marblo::ChooseSignInMenu>().dialogComponent->AnonymousSignIn);
    auth().signOut();
    play("wait 0.5");
    EXPECT_TRUE(app.shows("Play as a guest"));
    EXPECT_FALSE(app.shows("OK"));

    play("tap SignInButton\nwait 0.5");
    fill("Email", app.accountAddress);
    fill("Password", app.accountPassword);
    click(top<Marblo::SignInWithEmail>().dialogComponent->ContinueButton);
    auth().signOut();
    play("wait 0.5");
    EXPECT_TRUE(app.shows("Play as a guest"));
    EXPECT_FALSE(app.shows("OK"));
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("unset"));
}

TEST_F(BallMazeSignIn, APasswordResetSaysHowItWentAndReturnsToTheEmailForm) {
    openChoice();
    play("tap SignInButton\nwait 0.5\ntap ForgotPasswordButton\nwait 0.5");
    fill("Email", app.accountAddress);
    play("key Enter\nwait 0.5");
    // Accounts kept on the tablet have no mail to send.
    EXPECT_TRUE(app.shows("Could not reset password.\nNo email can be sent from here."));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Forgot password?"));

    // A request that was cancelled has sent nothing either.
    play("tap ForgotPasswordButton\nwait 0.5");
    stack().PushState(std::make_unique<Marblo::WaitForTask>(cancelled(), "", false));
    play("wait 0.5");
    EXPECT_TRUE(app.shows("Could not reset password."));
    EXPECT_FALSE(app.shows("has been sent"));
}

TEST_F(BallMazeSignIn, DeletingTheAccountAsksFirstAndThenRemovesIt) {
    // The account that the app signed in is the game's, and has no name of its own.
    openAccount();
    EXPECT_THAT(texts(), Contains("vimo\nada@example.org"));
    play("tap DeleteAccountButton\nwait 0.5");
    EXPECT_TRUE(app.shows("This will delete your account, and all saved maps.  Are you sure?"));
    play("tap CancelButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Rollwright"));
    EXPECT_EQ(signedIn(), app.accountAddress);

    play("tap AccountButton\nwait 0.5\ntap DeleteAccountButton\nwait 0.5\ntap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Account has been deleted."));
    EXPECT_EQ(signedIn(), std::nullopt);
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 1"));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Play as a guest"));
    play("tap SignInButton\nwait 0.5");
    emailForm(app.accountAddress, app.accountPassword);
    EXPECT_TRUE(app.shows("Sign in failed."));
}

TEST_F(BallMazeSignIn, ADeletionThatFailsOrIsCancelledKeepsTheAccount) {
    openAccount();
    // The deletion is cancelled while it waits.
    play("tap DeleteAccountButton\nwait 0.5");
    click(top<Marblo::ConfirmationDialog>().dialogComponent->OkayButton);
    top<Marblo::WaitForTask>().task = cancelled();
    play("wait 0.5");
    EXPECT_TRUE(app.shows("Account deletion failed.\nThe deletion was canceled."));
    EXPECT_FALSE(app.shows("has been deleted"));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Delete account"));

    // The server that keeps the account cannot be reached.
    loseTheServer(true);
    openAccount();
    play("tap DeleteAccountButton\nwait 0.5\ntap OkayButton\nwait 1");
    EXPECT_TRUE(app.shows("Account deletion failed.\nThe server cannot be reached."));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Delete account"));
    play("open MainMenu\nwait 0.1");
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("Could not write the cloud document users/ada/")));
}

TEST_F(BallMazeSignIn, AGuestSignInWithoutANetworkFailsAndTheChoiceStillWorks) {
    loseTheServer(false);
    openChoice();
    play("tap AnonymousSignIn\nwait 1");
    EXPECT_TRUE(app.shows("Sign in failed."));
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("unset"));
    play("tap OkayButton\nwait 0.5\ntap DontSignIn\nwait 0.5");
    EXPECT_TRUE(app.shows("Rollwright"));
}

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

/// The same screens on the clinic's server, which tests/server/with_server.py starts for the tests named so.
class RealServerBallMazeSignIn : public BallMazeSignIn {
protected:
    void SetUp() override {
        if (url.empty())
            GTEST_SKIP() << "needs the server: run it through ctest";
        play("open MainMenu\nwait 0.1");
        engine::services().provide<engine::Cloud, platform::CloudClient>(
            platform::CloudOptions{app.dataFolder(), url, true});
        play("open BallMaze\nwait 1");
    }
    /// Tests share the server, so each makes accounts of its own.
    static std::string newAddress() { return platform::randomHex(6) + "@example.org"; }

    const std::string url = qgetenv("VIMO_TEST_SERVER").toStdString();
    const std::filesystem::path inbox = qgetenv("VIMO_TEST_MAIL").toStdString();
};

TEST_F(RealServerBallMazeSignIn, MakesSignsIntoResetsLinksAndDeletesAccounts) {
    const std::string address = newAddress(), password = "correct hörse";
    openChoice();
    play("tap CreateAccountButton\nwait 0.5");
    fill("DisplayName", "Chris");
    emailForm(address, password);
    EXPECT_EQ(signedIn(), address);
    openAccount();
    EXPECT_THAT(texts(), Contains("Chris\n" + address));
    play("tap SignOutButton\nwait 0.5");
    EXPECT_EQ(signedIn(), std::nullopt);

    play("tap SignInButton\nwait 0.5\ntap SignInButton\nwait 0.5");
    emailForm(address, "not my password");
    EXPECT_TRUE(app.shows("Sign in failed."));
    play("tap OkayButton\nwait 0.5\ntap ForgotPasswordButton\nwait 0.5");
    fill("Email", address);
    play("tap ContinueButton\nwait 0.5");
    EXPECT_TRUE(app.shows("A password reset email has been sent to " + address));
    for (int patience = 1000; patience > 0 && !exists(inbox / address); --patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(exists(inbox / address));
    play("tap OkayButton\nwait 0.5");
    fill("Password", password);
    play("tap ContinueButton\nwait 0.5");
    EXPECT_EQ(signedIn(), address);
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 2"));

    // A guest takes an address of their own, and then leaves with their account.
    play("until text Rollwright");
    auth().signOut();
    play("tap SettingsButton\ntap MainButton\nwait 0.5\ntap SignInButton\nwait 0.5\ntap AnonymousSignIn\nwait 0.5");
    EXPECT_EQ(signedIn(), "guest");
    const std::string linked = newAddress();
    openAccount();
    play("tap AddEmailButton\nwait 0.5");
    emailForm(address, password);
    EXPECT_TRUE(app.shows("Sign in failed."));
    play("tap OkayButton\nwait 0.5");
    emailForm(linked, password);
    EXPECT_EQ(signedIn(), linked);
    play("tap DeleteAccountButton\nwait 0.5\ntap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Account has been deleted."));
    play("tap OkayButton\nwait 0.5\ntap SignInButton\nwait 0.5");
    emailForm(linked, password);
    EXPECT_TRUE(app.shows("Sign in failed."));
    EXPECT_EQ(signedIn(), std::nullopt);
}

} // namespace
