/*
 * Runs one set of promises about accounts and documents against both the embedded backend and the
 * real server, so that the app can use either without noticing. Each test drives a Tablet, which
 * pumps frames until a task has finished, and compares outcomes as plain strings. Several tests
 * deliberately start calls without awaiting them, because the order in which queued calls take
 * effect is part of the contract. The last two tests concern the embedded backend alone.
 */
#include "engine/services/files.h"
#include "platform/cloud/cloud_fixture.h"

#include <fmt/core.h>

#include <cmath>

namespace {

using namespace engine;
using namespace testing;
using testing_support::Tablet;
using Write = CloudStore::Write;
namespace fs = std::filesystem;

/// What both backends promise. The parameter says whether the accounts are on the server.
class CloudContract : public testing_support::CloudTest, public WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Without a server address the tablet would quietly use the embedded backend, and the
        // RealServer run would prove nothing.
        if (GetParam() && tablet.options.serverUrl.empty())
            GTEST_SKIP() << "needs the server: run it through ctest";
    }

    void signUp() { ASSERT_EQ(tablet.outcome(tablet.auth().signUp(address, password)), "ok"); }
    std::string write(const std::string& path, Write how, CloudFields fields) {
        return tablet.outcome(tablet.store().write(path, how, std::move(fields)));
    }
    fs::path sessionFile() const { return tablet.folder.path() / "cloud_session.json"; }
    /// Starts the app again with a sign-in that was copied earlier.
    void restartWith(const std::string& session) {
        // The running client goes first, so that the next one starts from the copied file and not
        // from anything the old one still holds.
        tablet.cloud.reset();
        ASSERT_FALSE(writeFileAtomically(sessionFile(), session));
        tablet.restart();
    }

    Tablet tablet{GetParam() ? fromHarness("VIMO_TEST_SERVER") : ""};
};

INSTANTIATE_TEST_SUITE_P(Embedded, CloudContract, Values(false));
INSTANTIATE_TEST_SUITE_P(RealServer, CloudContract, Values(true));

TEST_P(CloudContract, AnAccountOpensOnlyWithItsPassword) {
    signUp();
    const CloudUser user = tablet.auth().currentUser().value();
    EXPECT_EQ(user.email, address);
    CloudAuth& auth = tablet.auth();
    auth.signOut();

    // Upper case and a trailing space must still mean the same account, both when signing up and
    // when signing in.
    const std::string shouted = QString::fromStdString(address).toUpper().toStdString() + ' ';
    // All eight calls are started before the first is awaited. They run with nobody signed in,
    // which the last one depends on.
    const std::pair<AsyncTask, const char*> refused[]{
        {auth.signUp(shouted, "another one"), CloudError::addressInUse},
        {auth.signUp("no address", password), CloudError::badAddress},
        {auth.signUp(newAddress(), "short"), CloudError::weakPassword},
        {auth.signIn(address, "wrong horse"), CloudError::wrongPassword},
        {auth.signIn(address, ""), CloudError::wrongPassword},
        {auth.signIn("'or'1'='1@example.org", password), CloudError::wrongPassword},
        {auth.signIn({"games", address, password}), CloudError::unknownProvider},
        {auth.updateDisplayName("Nobody"), CloudError::notSignedIn},
    };
    for (const auto& [task, error] : refused)
        EXPECT_EQ(tablet.outcome(task), error);
    EXPECT_FALSE(auth.currentUser());
    EXPECT_EQ(tablet.await(auth.signIn(shouted, password)).result(), user);
}

TEST_P(CloudContract, TheSignInAndTheLastWriteSurviveARestartInPrivateFiles) {
    signUp();
    // Not awaited: the write may still be under way when the client is destroyed, and must reach
    // the document all the same.
    tablet.store().write(tablet.home(), Write::Set, {{"last", 1.0}});
    tablet.restart();
    EXPECT_EQ(tablet.fieldsOf(tablet.home()), (CloudFields{{"last", 1.0}}));

    for (const auto& file : fs::directory_iterator(tablet.folder.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        EXPECT_THAT(*readFile(file), Not(HasSubstr(password))) << file;
    }

    // A stored sign-in counts only for the server it came from, so another address starts with no
    // user.
    tablet.options.serverUrl = "https://elsewhere.example.org";
    tablet.restart();
    EXPECT_FALSE(tablet.auth().currentUser());
}

TEST_P(CloudContract, SigningOutEndsTheTokenAndOvertakesASignIn) {
    signUp();
    // The session file is copied while the sign-in is still valid, to be put back after signing
    // out.
    const std::string home = tablet.home(), copied = *readFile(sessionFile());
    // No frame runs between these two calls, so the sign-in is still pending when the sign-out
    // overtakes it.
    const AsyncTask late = tablet.auth().signIn(address, password);
    tablet.auth().signOut();
    EXPECT_EQ(tablet.outcome(late), "cancelled");
    EXPECT_EQ(tablet.outcome(tablet.store().read(home)), CloudError::notSignedIn);
    tablet.restart();
    EXPECT_FALSE(tablet.auth().currentUser());

    restartWith(copied);
    // The copied file is intact, but its token ended with the sign-out. The refusal also clears
    // the current user.
    EXPECT_EQ(tablet.outcome(tablet.store().read(home)), CloudError::sessionEnded);
    EXPECT_FALSE(tablet.auth().currentUser());

    // Half a file is no longer valid JSON and has to count as no sign-in.
    restartWith(copied.substr(0, copied.size() / 2));
    EXPECT_FALSE(tablet.auth().currentUser());
}

TEST_P(CloudContract, AnAnonymousUserKeepsTheirDocumentsWhenTheyAddAnAddress) {
    signUp();
    CloudAuth& auth = tablet.auth();
    const CloudUser guest = tablet.await(auth.signInAnonymously()).result();
    EXPECT_TRUE(guest.isAnonymous());
    // Asking again while already a guest returns the same guest, so their documents are not
    // orphaned.
    EXPECT_EQ(tablet.await(auth.signInAnonymously()).result(), guest);
    write(tablet.home(), Write::Set, {{"before", 1.0}});
    EXPECT_EQ(tablet.outcome(auth.link(Credential::emailAndPassword(address, password))), CloudError::addressInUse);

    const Credential own = Credential::emailAndPassword(newAddress(), password);
    // Neither call is awaited. The write that follows must succeed although the account is
    // changing around it.
    auth.link(own);
    auth.updateDisplayName("Zoë");
    EXPECT_EQ(write(tablet.home(), Write::Merge, {{"meanwhile", 2.0}}), "ok");
    EXPECT_EQ(tablet.outcome(auth.link(own)), CloudError::alreadyLinked);
    // The id is unchanged by linking, and since home() is built from it, the guest's documents
    // stay where they were.
    const CloudUser linked{guest.id, own.name, "Zoë"};
    EXPECT_EQ(auth.currentUser(), linked);

    auth.signOut();
    EXPECT_EQ(tablet.await(auth.signIn(own)).result(), linked);
    EXPECT_THAT(tablet.fieldsOf(tablet.home()), SizeIs(2));
}

TEST_P(CloudContract, ADeletedAccountIsGoneAndItsAddressIsFree) {
    signUp();
    const std::string home = tablet.home(), copied = *readFile(sessionFile());
    write(home, Write::Set, {{"note", "to be forgotten"}});
    EXPECT_EQ(tablet.outcome(tablet.auth().deleteAccount()), "ok");
    EXPECT_FALSE(tablet.auth().currentUser());
    // Looks at the raw bytes, because deleted rows can linger in a database file. Where there is
    // no such file, the empty text passes.
    EXPECT_THAT(readFile(tablet.folder.path() / "cloud.db").value_or(""), Not(HasSubstr("to be forgotten")));
    // A deleted address gives the same answer as a wrong password, so the reply does not tell
    // whether an account exists.
    EXPECT_EQ(tablet.outcome(tablet.auth().signIn(address, password)), CloudError::wrongPassword);

    restartWith(copied);
    EXPECT_EQ(tablet.outcome(tablet.store().read(home)), CloudError::sessionEnded);
    signUp();
}

TEST_P(CloudContract, WritesApplyInOrderEachInItsOwnWay) {
    signUp();
    const std::string path = tablet.home() + "/notes/it's \"one\"";
    const CloudTimestamp moment(std::chrono::milliseconds(1'772'445'600'123));
    EXPECT_EQ(write(path, Write::Update, {{"a", 1.0}}), CloudError::noSuchDocument);
    EXPECT_EQ(write(path, Write::Merge, {{"a", Increment{NAN}}}), CloudError::badValue);
    // Neither refused write may leave an empty document behind.
    EXPECT_FALSE(tablet.await(tablet.store().read(path)).result());

    CloudStore& store = tablet.store();
    // Set replaces the whole document, so "dropped" goes and the old 100 does not count: sum runs
    // 1.5, 3.75, 4.75. An increment on a missing field or on text starts from zero, which gives 3
    // and 4.
    store.write(path, Write::Merge, {{"dropped", 1.0}, {"sum", 100.0}});
    store.write(path, Write::Set, {{"text", "日本"}, {"none", {}}, {"sum", Increment{1.5}}, {"was text", "x"}});
    store.write(path, Write::Merge, {{"sum", Increment{2.25}}, {"", Increment{3}}, {"was text", Increment{4}}});
    store.write(path, Write::Update, {{"when", moment}, {"sum", Increment{1}}});
    EXPECT_EQ(
        tablet.fieldsOf(path),
        (CloudFields{{"text", "日本"}, {"none", {}}, {"sum", 4.75}, {"", 3.0}, {"was text", 4.0}, {"when", moment}}));
}

TEST_P(CloudContract, ALogOf400DaysIsReadWhole) {
    signUp();
    const std::string days = tablet.home() + "/log";
    // Written last day first, so the list has to be sorted by the backend. The padding makes text
    // order equal number order; unpadded, "10" would come before "2".
    for (int day = 399; day >= 0; --day)
        tablet.store().write(fmt::format("{}/{:03}", days, day), Write::Merge, {{"golf", Increment{1.0 * day}}});
    // Lies deeper than the listed level and must not appear among the 400.
    tablet.store().write(days + "/000/below/one", Write::Set, {});

    const auto documents = tablet.await(tablet.store().list(days)).result();
    ASSERT_THAT(documents, SizeIs(400));
    for (int day = 0; day < 400; ++day)
        ASSERT_EQ(documents[day].fields, (CloudFields{{"golf", 1.0 * day}}));
}

TEST_P(CloudContract, AUserReachesOnlyTheirOwnPaths) {
    signUp();
    const std::string theirs = tablet.home();
    write(theirs + "/log/day", Write::Set, {{"secret", 1.0}});
    tablet.await(tablet.auth().signInAnonymously());
    const std::string mine = tablet.home();

    // Document paths alternate collection and id, so they have an even number of parts. Here mine
    // + "x" merely begins like the user's own path, "/log" names a collection, and "//day" has an
    // empty part.
    for (const std::string& path : {theirs, theirs + "/log/day", mine + "x", mine + "/log", mine + "//day", {}}) {
        EXPECT_EQ(write(path, Write::Merge, {}), CloudError::forbidden) << path;
        EXPECT_EQ(tablet.outcome(tablet.store().read(path)), CloudError::forbidden) << path;
    }
    // The reverse case: the user's own home is a document, so even its owner cannot list it.
    for (const std::string& path : {theirs + "/log", std::string("users"), mine})
        EXPECT_EQ(tablet.outcome(tablet.store().list(path)), CloudError::forbidden) << path;
}

TEST_P(CloudContract, ResultsArriveOnTheCloudsThreadAfterTheMainOneHasSeenTheUser) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> events;
    const auto note = [&](const std::string& what) {
        events.push_back(what + (std::this_thread::get_id() == mainThread ? " on main" : " elsewhere"));
    };
    const Subscription listening = tablet.auth().stateChanged.listen([&] { note("state"); });
    // Copies of a task share its state: await() takes done by value, yet sees the completion made
    // in the callback.
    const AsyncTask task = tablet.auth().signInAnonymously(), done;
    task.then([&] { note("then"); });
    tablet.cloud->whenFinished(task, [&] {
        note("finished");
        done.complete();
    });
    // Frames run only in here, after both callbacks are in place. whenFinished() delivers in a
    // frame, hence on the main thread, while then() runs on the thread that completes the task.
    tablet.await(done);
    EXPECT_THAT(events, ElementsAre("state on main", "then elsewhere", "finished on main"));
}

using EmbeddedCloud = testing_support::CloudTest;

TEST_F(EmbeddedCloud, NeverClaimsToHaveSentMail) {
    Tablet tablet("");
    tablet.await(tablet.auth().signUp(address, password));
    EXPECT_EQ(tablet.outcome(tablet.auth().sendPasswordReset(address)), CloudError::noMail);
}

TEST_F(EmbeddedCloud, ADamagedFileIsReportedAndLeftAlone) {
    Tablet tablet("");
    const fs::path file = tablet.folder.path() / "cloud.db";
    const std::string damage(4096, 'x');
    ASSERT_FALSE(writeFileAtomically(file, damage));
    EXPECT_EQ(tablet.outcome(tablet.auth().signUp(address, password)), CloudError::internal);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("not a database")));
    // The file is neither replaced nor repaired, so whatever could be recovered from it is still
    // there.
    EXPECT_EQ(readFile(file), damage);
}

} // namespace
