/*
 * Covers what only a real server can show, such as concurrent devices, access by other users,
 * mail, lockout and certificates, and how the client behaves towards bad addresses and dead
 * servers. The RealServer tests begin with a freshly signed-up account and are skipped when the
 * harness gives no address. The ServerClient tests need no harness, since they use addresses that
 * must be refused or a local socket that never answers.
 */
#include "engine/services/files.h"
#include "platform/cloud/cloud_fixture.h"
#include "platform/cloud/server_connection.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>

namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using nlohmann::json;
using testing_support::Tablet;
using Write = CloudStore::Write;

class RealServer : public testing_support::CloudTest {
protected:
    void SetUp() override {
        if (url.empty())
            GTEST_SKIP() << "needs the server: run it through ctest";
        ASSERT_EQ(tablet.outcome(tablet.auth().signUp(address, password)), "ok");
    }

    // Reads the token from the session file, so that requests can be sent outside the client with
    // a real sign-in.
    static std::string tokenOf(const Tablet& device) {
        return json::parse(readFile(device.folder.path() / "cloud_session.json").value())["token"];
    }

    /// Does what a browser does with the link in the mail.
    void choosePassword(const std::string& mail, const QByteArray& chosen) {
        // Group 1 is the address of the form and group 2 the token, which is posted in the body
        // along with the new password.
        const auto link = QRegularExpression(R"((http\S+)\?(token=\w+))").match(QString::fromStdString(mail));
        QNetworkAccessManager browser;
        QNetworkRequest form(link.captured(1));
        form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QEventLoop loop;
        QObject::connect(&browser, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        browser.post(form, link.captured(2).toUtf8() + "&new_password=" + chosen);
        loop.exec();
    }

    // Declared before the tablet, which is constructed from it.
    const std::string url = fromHarness("VIMO_TEST_SERVER");
    Tablet tablet{url};
};

TEST_F(RealServer, TwoTabletsOnOneAccountAddUpExactly) {
    Tablet other(url);
    ASSERT_EQ(other.outcome(other.auth().signIn(address, password)), "ok");
    const std::string day = tablet.home() + "/log/today";
    AsyncTask lastOfOther;
    for (int i = 0; i < 100; ++i) {
        tablet.store().write(day, Write::Merge, {{"golf", Increment{1.5}}});
        // The server has to add the increments itself; a client that read, added and wrote back
        // would lose some of the other's. The sum is 100 * 1.5 + 100 * 1000 = 100,150.
        lastOfOther = other.store().write(day, Write::Merge, {{"golf", Increment{1000}}, {"maze", Increment{1}}});
    }
    // Writes of one tablet apply in order, so waiting for the last covers all hundred. The first
    // tablet's read likewise queues behind its own writes.
    other.await(lastOfOther);
    EXPECT_EQ(tablet.fieldsOf(day), (CloudFields{{"golf", 100'150.0}, {"maze", 100.0}}));
}

TEST_F(RealServer, GivesNothingToAStrangerOrToAnotherUser) {
    const std::string home = tablet.home();
    tablet.await(tablet.store().write(home, Write::Set, {{"secret", 1.0}}));
    Tablet other(url);
    other.await(other.auth().signInAnonymously());

    const json none = json::object();
    // Besides the three functions that the app uses, these try the server's general routes, which
    // would bypass the checks made in those functions.
    const std::tuple<const char*, std::string, json> attempts[]{
        {"POST", "functions/read", {{"path", home}}},
        {"POST", "functions/list", {{"path", home + "/log"}}},
        {"POST", "functions/write", {{"path", home}, {"how", "set"}, {"values", none}, {"increments", none}}},
        {"GET", "users", none},
        {"GET", home, none},
        {"PUT", home, {{"password", "taken over"}}},
        {"DELETE", home, none},
        {"GET", "sessions", none},
        {"GET", "classes/vimo_documents", none},
        {"POST", "batch", {{"requests", json::array()}}},
    };
    platform::ServerConnection server(url, [] { return 1min; });
    // The empty token is the stranger, the other one a validly signed-in user.
    for (const std::string& token : {std::string(), tokenOf(other)})
        for (const auto& [method, route, body] : attempts)
            EXPECT_THROW(server.send(method, route, body, token), std::runtime_error) << method << ' ' << route;
    // The owner still gets the original value, so the refused attempts changed nothing and the
    // route itself works.
    EXPECT_EQ(server.send("POST", "functions/read", {{"path", home}}, tokenOf(tablet))["result"]["document"]["data"],
              (json{{"secret", 1}}));

    // The requests above carried a password and a token, and neither may end up in the server's
    // log.
    EXPECT_THAT(readFile(fromHarness("VIMO_TEST_SERVER_LOG")).value(),
                Not(AnyOf(HasSubstr(password), HasSubstr("taken over"), HasSubstr(tokenOf(other)))));
}

TEST_F(RealServer, ResetsAPasswordByMailAndSaysSoWhenItCannot) {
    const std::filesystem::path inbox = fromHarness("VIMO_TEST_MAIL");
    // While this file exists the harness's mail service refuses mail, and the client must report
    // that instead of claiming success.
    ASSERT_FALSE(writeFileAtomically(inbox / "closed", ""));
    EXPECT_EQ(tablet.outcome(tablet.auth().sendPasswordReset(address)), CloudError::noMail);
    std::filesystem::remove(inbox / "closed");

    ASSERT_EQ(tablet.outcome(tablet.auth().sendPasswordReset(address)), "ok");
    // Mail arrives some time after the request succeeds; this waits up to 1000 * 20 ms, or 20 s.
    for (int patience = 1000; patience > 0 && !exists(inbox / address); --patience)
        std::this_thread::sleep_for(20ms);
    choosePassword(readFile(inbox / address).value(), "brand-new");

    // Choosing a new password also ends the sign-ins made with the old one.
    EXPECT_EQ(tablet.outcome(tablet.store().read(tablet.home())), CloudError::sessionEnded);
    EXPECT_EQ(tablet.outcome(tablet.auth().signIn(address, password)), CloudError::wrongPassword);
    EXPECT_EQ(tablet.outcome(tablet.auth().signIn(address, "brand-new")), "ok");
}

TEST_F(RealServer, LocksAnAccountWhosePasswordIsBeingGuessed) {
    for (int guess = 0; guess < 10; ++guess)
        tablet.auth().signIn(address, "guess " + std::to_string(guess));
    // The right password is refused too, otherwise a lucky guess would still get in.
    EXPECT_EQ(tablet.outcome(tablet.auth().signIn(address, password)), CloudError::lockedOut);
}

TEST_F(RealServer, IsNotBelievedWithoutATrustedCertificate) {
    Tablet misled(fromHarness("VIMO_TEST_UNTRUSTED_SERVER"));
    EXPECT_EQ(misled.outcome(misled.auth().signIn(address, password)), CloudError::untrusted);
}

using ServerClient = testing_support::CloudTest;

TEST_F(ServerClient, SendsNothingInPlainTextOffTheDevice) {
    for (const char* url : {"http://clinic.example.org/vimo", "http://127.0.0.1.example.org", "ftp://localhost",
                            "http://localhost@example.org", "clinic.example.org"}) {
        Tablet tablet(url);
        EXPECT_EQ(tablet.outcome(tablet.cloud->checkDependencies()), CloudError::unsafeUrl) << url;
        EXPECT_EQ(tablet.outcome(tablet.auth().signIn(address, password)), CloudError::unsafeUrl) << url;
    }
}

TEST_F(ServerClient, GivesUpOnAServerThatIsSilentOrGone) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.serverPort());
    // The system accepts connections for the listening socket, but nothing ever replies. With an
    // hour's time-out, only the restart can end the patient tablet's calls.
    Tablet hasty(url, 100ms), patient(url, 1h);
    EXPECT_EQ(hasty.outcome(hasty.auth().signIn(address, password)), CloudError::timedOut);

    // Quitting does not wait for the time-out.
    const AsyncTask first = patient.auth().signInAnonymously(), second = patient.auth().signInAnonymously();
    patient.restart();
    EXPECT_EQ(first.error(), CloudError::timedOut);
    EXPECT_EQ(second.error(), CloudError::timedOut);

    silent.close();
    // With the port closed the connection is refused at once, which is a different error from
    // silence.
    EXPECT_EQ(patient.outcome(patient.auth().signIn(address, password)), CloudError::unreachable);
}

} // namespace
