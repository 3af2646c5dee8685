#include "ballmaze/signin/choose_sign_in_menu.h"
#include "ballmaze/signin/sign_in_with_email.h"
#include "journeys/ball_maze_sign_in.h"
#include "platform/cloud/secrets.h"

#include <thread>

namespace {

using namespace testing;
using Marblo::CommonData;
using testing_support::BallMazeSignIn;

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

TEST_F(BallMazeSignIn, AGuestSignInWithoutANetworkFailsAndTheChoiceStillWorks) {
    loseTheServer(false);
    openChoice();
    play("tap AnonymousSignIn\nwait 1");
    EXPECT_TRUE(app.shows("Sign in failed."));
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("unset"));
    play("tap OkayButton\nwait 0.5\ntap DontSignIn\nwait 0.5");
    EXPECT_TRUE(app.shows("Rollwright"));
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
