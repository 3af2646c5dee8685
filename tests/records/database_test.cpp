/*
 * Exercises the records database through SQLhelper on a real SQLite file in a temporary user
 * folder. Most tests register a user, save runs made by played, and then read the rows back with
 * plain SQL, past the code that wrote them. The others break something on purpose, such as the
 * file, the template, an insert or the whole process, and check that what was stored before stays
 * whole.
 */
#include "records/database/sql_helper.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing;
using records::SQLhelper;
using training::TaskVimo;

class Records : public testing_support::EngineTest {
protected:
    std::filesystem::path file() const { return userFolder.path() / SQLhelper::DBNAME; }

    // Reads the user back because the stored name and the id are only known after registering.
    accounts::User registered(const std::string& name) {
        EXPECT_TRUE(SQLhelper::registerUser(name, "1950"));
        return SQLhelper::getUser(name).value();
    }

    // A finished task with a short trace of two moments, the same in each task, so a test varies
    // only the name and the score.
    static training::TaskPtr played(std::string name, float score, bool onlyTitle = false) {
        auto task = std::make_shared<TaskVimo>();
        task->taskName = std::move(name);
        task->taskID = 101;
        task->finishedScore = score;
        task->onlyTitle = onlyTitle;
        task->taskFinishd = true;
        task->xyTimes = {{0.5f, 0.5f, -0.25f}, {1.05f, 0, 1}};
        return task;
    }

    static std::vector<std::string> column(const std::string& query, const std::string& name) {
        std::vector<std::string> cells;
        for (const records::DataRow& row : SQLhelper::queryDatabase({query}))
            cells.push_back(row.text(name));
        return cells;
    }
    static int count(const std::string& table) {
        return SQLhelper::queryDatabase({"SELECT count(*) AS n FROM " + table}).front().integer("n");
    }
};

TEST_F(Records, ARunIsStoredWholeOnceWithItsTraceAndTitleOnlyEntriesLeftOut) {
    const accounts::User ada = registered("ada");
    ASSERT_TRUE(SQLhelper::saveRun(ada, {played("Opening", 0, true), played("SeatedHold", 87), played("Rock", 100)}));

    EXPECT_THAT(column("SELECT taskName FROM tasks ORDER BY id", "taskName"), ElementsAre("SeatedHold", "Rock"));
    // The first number of each moment is a time, written as seconds and milliseconds without
    // padding: 0.5 becomes 00:500 and 1.05 becomes 01:50. The other two follow as they are, and a
    // bar closes each moment.
    EXPECT_THAT(column("SELECT xyData FROM tasks", "xyData"), Each(Eq("00:500,0.5,-0.25|01:50,0,1|")));
    EXPECT_THAT(column("SELECT score FROM tasks ORDER BY id", "score"), ElementsAre("87", "100"));
}

TEST_F(Records, ARunThatFailsHalfWayLeavesNoRowAndSaysSo) {
    const accounts::User ada = registered("ada");
    // The trigger refuses only the second task, so the first has already been inserted when the
    // run fails. Unless both share a transaction, "Good" would remain.
    ASSERT_TRUE(SQLhelper::queryDatabase({"CREATE TRIGGER refuse BEFORE INSERT ON tasks WHEN NEW.taskName = 'Bad' "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"})
                    .empty());

    EXPECT_FALSE(SQLhelper::saveRun(ada, {played("Good", 90), played("Bad", 80)}));
    EXPECT_EQ(count("tasks"), 0);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("refused")));
}

TEST_F(Records, AnExistingFileIsNeverReplacedAndWithoutATemplateNothingIsStored) {
    {
        std::ofstream damaged(file());
        damaged << "not a database";
    }
    // The file must be reported and left as it is, since replacing it with a fresh one would
    // destroy what might still be recovered.
    EXPECT_THROW(SQLhelper::queryDatabase({"SELECT * FROM users"}), records::DatabaseError);
    std::ifstream kept(file());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a database");

    std::filesystem::remove(file());
    // Takes the template away, so there is nothing to make a new database from. Registering must
    // then fail without leaving an empty file behind.
    resources.put(SQLhelper::DBNAME, std::nullopt);
    EXPECT_FALSE(SQLhelper::registerUser("ada", "1950"));
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("cannot be read")));
}

TEST_F(Records, RowsComeInTheOrderTheyWereStoredAndScoresAreReadWithoutTheTraces) {
    const accounts::User ada = registered("ada");
    for (const int score : {70, 20, 90}) {
        auto test = played("StaticTestBothEasy", static_cast<float>(score));
        test->taskID = TaskVimo::staticTestId;
        ASSERT_TRUE(SQLhelper::saveRun(ada, {test}));
        clock.set(clock.now().plusSeconds(60));
    }
    // Tempts SQLite to walk this index and return rows by score when a query names no order. The
    // scores 70, 20, 90 are sorted in neither direction, so any order but that of storing shows
    // up.
    SQLhelper::queryDatabase({"CREATE INDEX by_score ON tasks (score DESC)"});

    EXPECT_THAT(SQLhelper::getBalanceStaticList(ada, 0),
                ElementsAre(EndsWith(",70"), EndsWith(",20"), EndsWith(",90")));
    std::vector<float> scores;
    for (const auto& task : SQLhelper::getAllTestTasks(ada.userid))
        scores.push_back(task->finishedScore);
    EXPECT_THAT(scores, ElementsAre(70, 20, 90));

    // A covering index holds all the columns that a query needs, so SQLite never opens the table
    // rows, where the long traces lie.
    const std::string plan = "EXPLAIN QUERY PLAN SELECT actiontime, score FROM tasks WHERE userid = 1 AND task IN (0) "
                             "AND level IN (0) ORDER BY id";
    EXPECT_THAT(column(plan, "detail"), Contains(HasSubstr("COVERING INDEX")));
}

TEST_F(Records, AnAppKilledWhileSavingLeavesASoundDatabaseOfWholeRuns) {
    constexpr int runLength = 10;
    const accounts::User ada = registered("ada");
    // Different delays stop the child at different points of its work, from its first run to well
    // into many.
    for (const int killAfterMs : {5, 30, 80, 150}) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child saves until it is killed and never returns into the test. Its process id and
        // the run's number form the task name, so all ten rows of a run share a name that no other
        // run has.
        if (saver == 0) {
            for (int run = 0;; ++run) {
                training::TaskList tasks;
                for (int i = 0; i < runLength; ++i)
                    tasks.push_back(played(fmt::format("{}-{}", getpid(), run), 50));
                (void)SQLhelper::saveRun(ada, tasks);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that the next one, and the checks, do not meet
        // a process that still holds the file.
        waitpid(saver, nullptr, 0);
    }

    EXPECT_THAT(column("PRAGMA integrity_check", "integrity_check"), ElementsAre("ok"));
    const auto runs = SQLhelper::queryDatabase({"SELECT taskName, count(*) AS n FROM tasks GROUP BY taskName"});
    EXPECT_GE(runs.size(), 4U);
    // A run cut off by the kill must be missing altogether; any count other than ten means that
    // part of one was stored.
    for (const records::DataRow& run : runs)
        EXPECT_EQ(run.integer("n"), runLength) << run.text("taskName");
}

TEST_F(Records, OnlyAPlainIdentifierNamesAGameTable) {
    const accounts::User ada = registered("ada");
    // A table name cannot be bound as a parameter and has to go into the SQL text itself, so
    // everything but plain ASCII letters, digits and the like is refused first. The names cover
    // empty, a leading digit, punctuation, a quote, a space and an accented letter.
    for (const char* name : {"", "1golf", "golf; DROP TABLE users", "go\"lf", "golf scores", "gölf"})
        EXPECT_THROW((void)SQLhelper::saveGameScore(name, ada, 1, 0, true), std::invalid_argument) << name;
    EXPECT_EQ(count("users"), 1);
    EXPECT_THROW((void)SQLhelper::saveGameScore("nosuchgame", ada, 1, 0, true), records::DatabaseError)
        << "a plain name reaches the database";
}

// SQLite's own upper changes only ASCII letters, which would leave ë and ñ small and make "zoË"
// and "Zoë" two users.
TEST_F(Records, NamesAreKeptInCapitalsInAnyScript) {
    const accounts::User zoe = registered("Zoë");
    EXPECT_EQ(zoe.username, "ZOË");
    EXPECT_EQ(SQLhelper::getUser("zoË")->userid, zoe.userid);
    EXPECT_EQ(registered("ñandú").username, "ÑANDÚ");
}

} // namespace
