/*
 * Follows test results and user names from the screens into the app's database. The journeys press
 * the controls a user would, then a separate sqlite3 process reads the stored rows, so that the
 * checks do not rest on the app's own view of them. The fixture supplies the steps shared by the
 * tests: playing a static test, registering with a login, and reading rows. Playing alone stores
 * no task row; that takes a press of Save and a user who is signed in.
 */
#include "accounts/local/login_helper.h"
#include "core/navigation/master_manager.h"
#include "records/database/sql_helper.h"
#include "support/journey_test.h"
#include "training/session/training_manager.h"
#include "training/tasks/tasks_library.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace testing;
using core::MasterManager;

/// Runs the sqlite3 shell on the app's database and returns what it prints.
std::string shell(const std::filesystem::path& database, const std::string& query) {
    // The query stands in double quotes for the command shell, so its own text values need single
    // quotes, as in name = 'ZOË'.
    const std::string command = fmt::format("sqlite3 -readonly '{}' \"{}\"", database.string(), query);
    // If popen fails the pointer is null, pclose is not called, and the loop below ends at once
    // with an empty result.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 4096> buffer{};
    // fgets keeps the line break, so a single value comes back as "1\n", and no rows at all as "".
    // A line longer than the buffer arrives in pieces that are joined here, which long xyData
    // needs.
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()))
        output += buffer.data();
    return output;
}

class Saving : public testing_support::JourneyTest {
protected:
    Saving() { startWithBoard(); }

    std::filesystem::path database() const { return app.dataFolder() / records::SQLhelper::DBNAME; }
    /// The rows of played tasks, without those of the time spent.
    std::string taskRows(const std::string& columns) const {
        // Sorting by id gives the rows a fixed order, so that the output can be compared as one
        // string.
        return shell(database(), "SELECT " + columns + " FROM tasks WHERE task <> 10 ORDER BY id");
    }
    // Throws std::bad_optional_access while no queue exists, so a task must have been started
    // first.
    static const training::TaskList& queue() { return training::TasksLibrary::tasksQueue.value(); }

    // Starts at the main menu and ends on the results in TrainingGame, with nothing saved yet.
    void playStaticTest() {
        play("tap Tests\nwait 1\ntap Static\ntap BothFeet\ntap ChooseLevel\nwait 1\ntap Easy\ntap StartTest\n"
             "until scene TrainingGame\nuntil text Total score\nwait 3");
    }
    /// On the panels of the login screen, which come back to where they were called from.
    void registerAndLogIn(const std::string& name) {
        // Registering does not sign the user in; the Login that follows does. The login screen
        // must already be open.
        play("tap NewUser\nwait 1\ntap YourName\ntype " + name + "\ntap YearOfBirth\ntype 1950\ntap Register\nwait 1");
        play("tap Login\nwait 2\ntap Continue");
    }
    static accounts::LoginHelper& helper() {
        for (engine::Object* object : engine::allObjects())
            if (auto* found = object->get<accounts::LoginHelper>())
                return *found;
        throw std::runtime_error("no login screen");
    }
    bool showsControl(const std::string& name) const {
        return std::ranges::any_of(app.controls(), [&](const auto& control) { return control.name == name; });
    }
};

TEST_F(Saving, ATestSavedWithNobodySignedInIsStoredOnceForTheUserWhoRegisters) {
    playStaticTest();
    play("tap Save\nuntil scene Login\nwait 1");
    registerAndLogIn("Zoë");
    play("until scene TrainingGame\nwait 3");
    EXPECT_TRUE(app.shows("Saved"));
    EXPECT_FALSE(showsControl("Save"));

    const training::TaskVimo& test = *queue().front();
    // Registered as Zoë but looked up as ZOË, because names are stored in capitals, accented
    // letters included.
    const std::string zoe = shell(database(), "SELECT userid FROM users WHERE name = 'ZOË'");
    ASSERT_THAT(zoe, Not(IsEmpty()));
    // The shell's answer ends in a line break, which substr cuts off: a userid of "1\n" becomes
    // "1" and the expected row begins "1|0|0|". The comparison covers the whole output, so a
    // second row would fail it too.
    EXPECT_EQ(taskRows("userid, task, level, score, footing, taskName"),
              fmt::format("{}|0|0|{}|0|{}\n", zoe.substr(0, zoe.size() - 1), test.finishedScore, test.taskName));
    EXPECT_EQ(taskRows("xyData"), training::BasicFunctions::xyTimesToString(test.xyTimes) + "\n");
    // Guards the comparison above, which would also hold for two empty recordings.
    EXPECT_GT(test.xyTimes.size(), 100U);
    EXPECT_EQ(shell(database(), "PRAGMA integrity_check"), "ok\n");
}

TEST_F(Saving, LeavingTheLoginUnsignedGivesUpTheResultsAndTheNextRunStartsAfresh) {
    playStaticTest();
    play("tap Save\nuntil scene Login\nwait 1\nkey Escape\nuntil scene MainMenu\nwait 1");
    EXPECT_EQ(MasterManager::currentState, MasterManager::state::ACTIVE);

    play("tap User\nuntil scene Login\nwait 1");
    registerAndLogIn("Ada");
    play("until scene MainMenu\nwait 1");
    playStaticTest();
    // An empty answer means no row from either test: the first was given up at the login, and the
    // second has not been saved although Ada is now signed in.
    EXPECT_EQ(taskRows("id"), "") << "nothing was saved that was not asked for";
    EXPECT_TRUE(showsControl("Save"));
}

TEST_F(Saving, AFailedWriteIsShownAndTheResultsWaitForAnotherTry) {
    play("tap User\nuntil scene Login\nwait 1");
    registerAndLogIn("Ada");
    play("until scene MainMenu\nwait 1");
    playStaticTest();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &other), SQLITE_OK);
    // A second connection takes the exclusive lock, so the app's own write must fail. It has to be
    // held before Save is tapped and released before the second try.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    play("tap Save\nwait 1");
    // Takes the expected error out of the log as well as checking it.
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("not saved")));
    EXPECT_TRUE(app.shows("Not saved"));
    EXPECT_FALSE(app.shows("Saved"));
    EXPECT_TRUE(showsControl("Save"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    play("tap Save\nwait 1");
    EXPECT_TRUE(app.shows("Saved"));
    EXPECT_FALSE(app.shows("Not saved"));
    // Calls save directly, once the results are stored, to show that a repeated call adds no
    // second row.
    engine::findByTag(training::tags::flow)->require<training::TrainingManager>().save();
    EXPECT_EQ(taskRows("count(*)"), "1\n") << "written once however often Save is pressed";
}

TEST_F(Saving, ARegistrationOrLoginThatCannotBeTakenSaysWhyAndStoresNothing) {
    play("tap User\nuntil scene Login\nwait 1");
    registerAndLogIn("Zoe");
    play("until scene MainMenu\nwait 1\ntap User\nuntil scene Login\nwait 1\ntap LogOut\nwait 1\ntap NewUser\nwait 1");
    // Each row breaks one rule: "Al" has two characters, "195" three digits, and 1850 has four
    // digits but is refused with the same message. The name zoe clashes with Zoe because both
    // become ZOE.
    const std::vector<std::tuple<std::string, std::string, std::string>> refused{
        {"Al", "1950", "at least three characters"},
        {"Ada!", "1950", "cannot contain"},
        {"Ada", "195", "four digits"},
        {"Ada", "1850", "four digits"},
        {"zoe", "1950", "name is taken"},
    };
    for (const auto& [name, year, why] : refused) {
        helper().error->setActive(false); // So that the last message cannot answer for this one.
        helper().registerName->setText(name);
        helper().registerYear->setText(year);
        play("tap Register\nwait 0.5");
        EXPECT_TRUE(app.shows(why)) << name << ", " << year;
    }
    // The one user is Zoe, from the start of the test.
    EXPECT_EQ(shell(database(), "SELECT count(*) FROM users"), "1\n");

    play("tap AlreadyRegistered\nwait 1");
    helper().loginName->setText("Nobody");
    play("tap Login\nwait 0.5");
    EXPECT_TRUE(app.shows("Nobody has that name"));
    // Zoe was logged out before the refusals, so a user here could only come from the failed
    // login.
    EXPECT_FALSE(accounts::LoginHelper::currentUser);
}

TEST_F(Saving, ANameIsMeasuredInCharactersAndKeptInCapitals) {
    play("tap User\nuntil scene Login\nwait 1\ntap NewUser\nwait 1\ntap YourName\ntype 太郎\ntap YearOfBirth\ntype "
         "1950");
    play("tap Register\nwait 1");
    EXPECT_TRUE(app.shows("at least three characters")) << "two characters, though six bytes";
    // Typing adds to what the field holds: 太郎 and 子 make 太郎子, three characters, which is just
    // enough.
    play("tap YourName\ntype 子\ntap Register\nwait 1\ntap Login\nwait 2");
    EXPECT_EQ(shell(database(), "SELECT name FROM users"), "太郎子\n");
    EXPECT_EQ(accounts::LoginHelper::currentUser->username, "太郎子");
}

} // namespace
