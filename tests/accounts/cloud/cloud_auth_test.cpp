/*
 * Drives the real sign-in screen against a cloud client that works in the test's own user folder.
 * The fixture builds the screen anew whenever its scene is loaded, and the other scenes are empty,
 * so a test can tell from the active scene's name where the user was sent. As answers come from
 * another thread, the tests run frames until a condition holds instead of counting them.
 */
#include "accounts/cloud/cloud_auth_mono.h"
#include "accounts/cloud/cloud_store_structure_strings.h"
#include "accounts/local/login_helper.h"
#include "platform/cloud/cloud_client.h"
#include "support/engine_test.h"

namespace {

using namespace accounts;
using namespace testing;

/// The sign-in screen's behaviour, with the cloud's thread running freely as it does on real time.
class CloudSignIn : public testing_support::EngineTest {
protected:
    CloudSignIn() {
        // Info lines have to be logged for the later check that the password is in none of them to
        // mean anything.
        engine::log::setInfoEnabled(true);
        app.services.provide<engine::Cloud, platform::CloudClient>(platform::CloudOptions{userFolder.path()});
        for (const char* name : {"MainMenu", "Dashboard"})
            app.scenes.add(name, [](engine::Scene&) {});
        // The builder runs at each load, so `screen` refers to the newest screen after every
        // `open("CloudLogin")`.
        app.scenes.add("CloudLogin", [this](engine::Scene& scene) { build(scene.create("Screen")); });
        open("CloudLogin");
    }

    // Signing up and signing in share their two fields, so both use the same address and password.
    void build(engine::Object& root) {
        screen = root.add<CloudAuthMono>();
        screen->signUpEmail = screen->signInEmail = field(root, "ada@example.org");
        screen->signUpPassword = screen->signInPassword = field(root, password);
        screen->messageText = engine::createArea(root, "Message").add<engine::Text>();
        screen->loadingDialog = engine::createArea(root, "Dialog").add<core::MaterialDialog>();
    }
    static engine::InputField& field(engine::Object& root, const std::string& typed) {
        engine::Object& object = engine::createArea(root, "Field");
        object.setActive(false);
        auto& made = object.add<engine::InputField>();
        made.setText(typed);
        return made;
    }

    void open(const char* name) {
        app.scenes.load(name);
        runFrames(3);
    }
    // Frames alone may pass faster than the cloud's thread can answer, so each round also sleeps
    // for a moment of real time. There is no time limit here: wait only for something that is
    // bound to happen.
    void runUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            runFrames();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Returns once the menu is the active scene, so tests that call it go on with a signed-in
    // user.
    void signUp() {
        screen->SignUp();
        runUntil([] { return scene() == "MainMenu"; });
    }
    // Reads the document back through the store. `value()` throws if the document does not exist,
    // which fails the test.
    engine::CloudFields userDocument() {
        const auto read = MyCloudStore().GetUserMetaData("ignored");
        runUntil([&] { return read.finished(); });
        return read.result().value().fields;
    }
    static std::string scene() { return engine::activeScene().name(); }

    const std::string password = "steady now";
    engine::Handle<CloudAuthMono> screen;
};

TEST_F(CloudSignIn, SigningUpWritesTheUserDocumentAndThenTheLastLogin) {
    signUp();
    using Value = engine::CloudValue;
    // `ElementsAre` demands exactly these fields in this order, so an additional field fails the
    // test too. The login time differs from run to run, so only its type is checked.
    EXPECT_THAT(userDocument(),
                ElementsAre(Pair("email", Value("ada@example.org")), Pair("google_display_name", Value("")),
                            Pair("last_login", VariantWith<engine::CloudTimestamp>(_)), Pair("photourl", Value()),
                            Pair("uid", Value(*MyCloudAuth::Uid()))));
    EXPECT_THAT(log.takeLines(), Each(Not(HasSubstr(password))));

    // The name is still empty right after signing up; `IfUserAlreadySigned` is what turns it into
    // "N/A".
    EXPECT_EQ(CloudUserProfileManager::GetCurrentProfileName(), "");
    MyCloudAuth().IfUserAlreadySigned();
    EXPECT_EQ(CloudUserProfileManager::GetCurrentProfileName(), "N/A");
}

TEST_F(CloudSignIn, TheDialogShowsUntilTheAnswerAndAnErrorIsPutInTheUsersWords) {
    signUp();
    // The account stays in the cloud after the sign-out, so the second sign-up with the same
    // address has to be refused.
    MyCloudAuth::SignOut();
    open("CloudLogin");
    screen->loadingDialog->ShowHideDialog(false);
    screen->SignUp();
    screen->onUpdate();
    // The cloud's thread may already have answered by now, so either the dialog or the message is
    // accepted. Expecting the dialog alone would make the test depend on timing.
    EXPECT_TRUE(screen->loadingDialog->object().activeSelf() || !screen->messageText->text.empty());

    runUntil([this] { return !screen->messageText->text.empty(); });
    EXPECT_THAT(screen->messageText->text, StartsWith("There is already an account"));
    EXPECT_FALSE(screen->loadingDialog->object().activeSelf());
}

// The scene changes while the sign-up is still under way, so the answer finds its screen gone. The
// user document must be written all the same.
TEST_F(CloudSignIn, AnAnswerMayComeAfterTheScreenHasGone) {
    screen->SignUp();
    open("Dashboard");
    runUntil([] { return MyCloudAuth::user().has_value(); });
    // The user can appear before the rest of the answer has been dealt with. Waiting for one more
    // cloud task runs further frames before the document is read.
    const engine::AsyncTask afterTheAnswer = engine::cloud().checkDependencies();
    runUntil([&] { return afterTheAnswer.finished(); });
    EXPECT_THAT(userDocument(), Contains(Key("email")));
}

TEST_F(CloudSignIn, WhoeverIsSignedInIsSentOnToTheMenuOnceAndThenToTheDashboard) {
    signUp();
    open("CloudLogin");
    EXPECT_EQ(scene(), "MainMenu");
    // The second visit with the same user must lead elsewhere than the first, so the order of
    // these two loads matters.
    open("CloudLogin");
    EXPECT_EQ(scene(), "Dashboard");
}

TEST_F(CloudSignIn, NothingOfTheUserIsLeftAfterASignOutElsewhere) {
    signUp();
    // Signs out at the engine's service, past `MyCloudAuth`, which has to notice by itself that
    // the user is gone.
    engine::cloud().auth().signOut();
    const MyCloudAuth wrapper;
    EXPECT_EQ(MyCloudAuth::Uid(), "");
    // Without a user this call must do no harm, and the log below has to be empty at once, as no
    // frame runs in between.
    wrapper.myCloudStore.AddWorkoutTask("golf", 5);
    EXPECT_THAT(wrapper.myCloudStore.GetUserLogs().result(), IsEmpty());
}

// Being signed in to the cloud is not enough for a local user: the first local sign-in finds none,
// and the same call works after the local sign-up.
TEST_F(CloudSignIn, TheLocalUserOfAnAccountHasToBeRegisteredFirst) {
    signUp();
    CloudAuthMono::LocalSQLsignIn();
    EXPECT_FALSE(LoginHelper::currentUser);

    CloudAuthMono::LocalSQLsignUp();
    CloudAuthMono::LocalSQLsignIn();
    EXPECT_TRUE(LoginHelper::currentUser.value().isCloudUser);
}

} // namespace
