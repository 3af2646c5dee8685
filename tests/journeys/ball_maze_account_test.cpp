/*
 * Walks through the ball maze's account screens as a player would: signing in as a guest, adding
 * an address, signing out and deleting the account. Commands tap the buttons, and the checks
 * compare what the screen shows with the sign-in service's own user. The waits let a dialog or a
 * request finish before the next tap. The failing cases must leave the player on a screen from
 * which to try again.
 */
#include "journeys/ball_maze_sign_in.h"

namespace {

using namespace testing;
using Marblo::CommonData;
using testing_support::BallMazeSignIn;

TEST_F(BallMazeSignIn, AGuestSignsInGetsAnAddressAndSignsOut) {
    openChoice();
    play("tap AnonymousSignIn\nwait 0.5");
    EXPECT_EQ(signedIn(), "guest");
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 3"));
    // A copy, to compare after the address is added: the guest must keep the same id, so that the
    // account is extended and not replaced by a new one.
    const std::string guestId = auth().currentUser()->id;

    openAccount();
    EXPECT_TRUE(app.shows("You play as a guest"));
    EXPECT_FALSE(app.shows("Sign out"));
    play("tap AddEmailButton\nwait 0.5");
    // This address belongs to the app's own account already, so adding it fails, and the form must
    // still be open afterwards for another one.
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

TEST_F(BallMazeSignIn, DeletingTheAccountAsksFirstAndThenRemovesIt) {
    // The account that the app signed in is the game's, and has no name of its own.
    openAccount();
    EXPECT_THAT(texts(), Contains("vimo\nada@example.org"));
    play("tap DeleteAccountButton\nwait 0.5");
    EXPECT_TRUE(app.shows("This will delete your account, and all saved maps.  Are you sure?"));
    play("tap CancelButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Rollwright"));
    EXPECT_EQ(signedIn(), app.accountAddress);

    // After the cancelled attempt the same steps are taken again, this time with OK.
    play("tap AccountButton\nwait 0.5\ntap DeleteAccountButton\nwait 0.5\ntap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Account has been deleted."));
    EXPECT_EQ(signedIn(), std::nullopt);
    EXPECT_THAT(play("get sign_in_state"), ElementsAre("int 1"));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Play as a guest"));
    play("tap SignInButton\nwait 0.5");
    // Signing in with the old address and password must now fail, which tells a real deletion from
    // a mere sign-out.
    emailForm(app.accountAddress, app.accountPassword);
    EXPECT_TRUE(app.shows("Sign in failed."));
}

TEST_F(BallMazeSignIn, ADeletionThatFailsOrIsCancelledKeepsTheAccount) {
    openAccount();
    // The deletion is cancelled while it waits.
    play("tap DeleteAccountButton\nwait 0.5");
    // The button is clicked directly so that the waiting state it opens is on top at the next
    // line, where its task is exchanged for a cancelled one before play runs on.
    click(top<Marblo::ConfirmationDialog>().dialogComponent->OkayButton);
    top<Marblo::WaitForTask>().task = cancelled();
    play("wait 0.5");
    EXPECT_TRUE(app.shows("Account deletion failed.\nThe deletion was canceled."));
    EXPECT_FALSE(app.shows("has been deleted"));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Delete account"));

    // The server that keeps the account cannot be reached.
    loseTheServer(true);
    // The account screen is opened with the server already out of reach, so the deletion itself
    // meets the failure.
    openAccount();
    play("tap DeleteAccountButton\nwait 0.5\ntap OkayButton\nwait 1");
    EXPECT_TRUE(app.shows("Account deletion failed.\nThe server cannot be reached."));
    play("tap OkayButton\nwait 0.5");
    EXPECT_TRUE(app.shows("Delete account"));
    play("open MainMenu\nwait 0.1");
    // With the server gone the player's data cannot be written either, and that error is expected
    // in the log.
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("Could not write the cloud document users/ada/")));
}

} // namespace
