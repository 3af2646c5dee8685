/*
 * Takes accounts and training time through sign-up, sign-in, a restart of the cloud client and a
 * dead server, and reads the results off the dashboard. The fixture's train makes time pass on the
 * simulated clock, submit fills in the login form, and openActivity waits for the log before texts
 * are compared. Accounts and records live in the app's data folder, which restartCloud hands to
 * the new client.
 */
#include "core/navigation/master_manager.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "platform/cloud/cloud_client.h"
#include "records/database/sql_helper.h"
#include "support/journey_test.h"

#include <QTcpServer>

namespace {

using namespace testing;
using records::SQLhelper;

class CloudJourney : public testing_support::JourneyTest {
protected:
    /// The cloud's client starts anew on the same folder, as it does with the app.
    void restartCloud(std::string serverUrl = {}) {
        engine::services().provide<engine::Cloud, platform::CloudClient>(
            platform::CloudOptions{app.dataFolder(), std::move(serverUrl), true});
    }
    // The time trained is the clock's jump between opening the training scene and leaving it, so
    // 247 seconds cost no real waiting and show up as 04:07.
    void train(int seconds) {
        play("open TrainingGame");
        // An unchecked downcast: it holds only while the simulated clock is the one provided.
        auto& clock = static_cast<engine::SimulatedClock&>(engine::clock());
        clock.set(clock.now().plusSeconds(seconds));
        play("open MainMenu\nwait 0.1");
    }
    // The form's name is the prefix of its field, so "SignUp" taps SignUpEmail. The first Enter
    // leads on to the password and the second sends the form. The arguments become lines of a
    // script, so a line break in one would start another command.
    void submit(const std::string& form, const std::string& address, const std::string& password) {
        play("open CloudLogin\ntap " + form + "Email\ntype " + address + "\nkey Enter\ntype " + password +
             "\nkey Enter\nwait 0.1");
    }
    void openActivity() { play("tap Activity\nuntil text day by day"); }
};

TEST_F(CloudJourney, ANewUserTrainsSeesTheTimeAndStaysSignedIn) {
    startWithKeys();
    openActivity();
    EXPECT_THAT(texts(), IsSupersetOf({"No training time yet", "00:00", "ada@example.org", "Weekly goal: 30:00"}));

    train(247);
    // The new client has nothing in memory, so the time and the session seen below come from the
    // folder.
    restartCloud();
    play("open MainMenu\nwait 0.1");
    openActivity();
    EXPECT_THAT(texts(), AllOf(Contains("04:07").Times(3), Contains("Mon"), Not(Contains("Jan"))));
    EXPECT_FALSE(app.shows("Goal reached"));
    play("tap Year");
    EXPECT_THAT(texts(), AllOf(Contains("04:07").Times(3), Contains("Jan"), Not(Contains("Mon"))));

    // The goal equals the time trained, which must already count as reached.
    play("set PREF_GOALTIME_SECONDS float 247\nopen Dashboard\nuntil text Goal reached");
    // A goal of zero falls back to the 30:00 that a new user sees.
    play("set PREF_GOALTIME_SECONDS float 0\nopen Dashboard\nuntil text Weekly goal: 30:00");
}

TEST_F(CloudJourney, EachAccountHasItsOwnTime) {
    startWithKeys();
    train(65);
    openActivity();
    play("tap Sign out");
    using Scenes = core::ScenesStrings;
    for (const std::string menu : {Scenes::MainMenu, Scenes::vimoHome, Scenes::vimoKids})
        play("open " + menu + "\nuntil scene CloudLogin");
    EXPECT_TRUE(app.shows("Accounts are kept on this device"));

    submit("SignUp", "bob@example.org", "other secret");
    openActivity();
    EXPECT_TRUE(app.shows("No training time yet"));
    play("tap Sign out");

    // Bob's password with the first account's address: right for one account, it must not open the
    // other.
    submit("SignIn", app.accountAddress, "other secret");
    EXPECT_TRUE(app.shows("the password is wrong"));
    EXPECT_FALSE(app.shows("other secret"));
    submit("SignIn", app.accountAddress, app.accountPassword);
    openActivity();
    EXPECT_TRUE(app.shows("01:05"));
}

TEST_F(CloudJourney, WithTheServerStoppedTheTimeIsStillKeptOnTheDevice) {
    startWithKeys();
    QTcpServer stopped;
    // Listening without a port number lets the system pick a free one. Once closed, that port
    // refuses connections, which stands for a stopped server.
    ASSERT_TRUE(stopped.listen(QHostAddress::LocalHost));
    const std::string url = "http://127.0.0.1:" + std::to_string(stopped.serverPort());
    stopped.close();
    restartCloud(url);
    // A false result means that the file was written. The id in this session turns up in the path
    // of the failed write below.
    ASSERT_FALSE(engine::writeFileAtomically(app.dataFolder() / "cloud_session.json",
                                             R"({"id": "ada", "token": "earlier", "issuer": ")" + url + "\"}"));

    train(90);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Could not write the cloud document users/ada/")));
    // The record in the local database must not depend on the write to the cloud.
    EXPECT_THAT(SQLhelper::getAllWorkOutTimeTasks(),
                ElementsAre(Pointee(Field(&training::TaskVimo::finishedScore, 90))));

    // Waits by time and not with openActivity, because the read of the log fails here.
    play("tap Activity\nwait 0.1");
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Could not read the activity log")));
    EXPECT_THAT(play("where Spinner"), IsEmpty());

    play("tap Sign out");
    submit("SignIn", app.accountAddress, app.accountPassword);
    EXPECT_THAT(texts(), IsSupersetOf({"The server cannot be reached. Check the network and try again.",
                                       "Accounts are kept on the server 127.0.0.1"}));
}

TEST_F(CloudJourney, WithCloudAccountsOffTheDashboardShowsTheDevicesRecords) {
    // Static flags, set before the start so that the app comes up without asking for a login.
    core::MasterManager::useCloudAuth = core::MasterManager::forceUserLogin = false;
    startWithKeys();
    // 3900 seconds are 1 hour and 5 minutes, so the text gains an hours part: 01:05:00.
    train(3900);
    openActivity();
    EXPECT_THAT(texts(), AllOf(Contains("01:05:00"), Not(Contains("Sign out"))));
    EXPECT_FALSE(exists(app.dataFolder() / "cloud.db"));
}

} // namespace
