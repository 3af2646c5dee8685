/*
 * Answers questions about users and stored results by turning database rows into tasks, score
 * texts or single values. Every query here goes through `queryDatabase`, which opens the database
 * anew each time. Most conditions are built with `TaskFilter`. Whole rows become tasks in
 * `resultOf`, and `DataRowToTask` adds the three fields that `getTask` leaves at their defaults.
 * Some methods go by the user they are given and others by the signed-in one, so a caller has to
 * know which it is asking.
 */
#include "core/log/manager_script.h"
#include "engine/services/clock.h"
#include "engine/services/locale.h"
#include "engine/services/number_text.h"
#include "records/database/sql_helper.h"
#include "records/database/task_filter.h"

#include <charconv>

namespace records {
namespace {

using accounts::SignedInUser;
using core::ManagerScript;
using training::TaskPtr;
using training::TaskVimo;

// With nobody signed in, queries look among the guest's rows.
int signedInId() {
    return SignedInUser::currentUser ? SignedInUser::currentUser->userid : accounts::User::guestId;
}

training::TaskList tasksOf(const TaskFilter& filter) {
    training::TaskList tasks;
    // The conversion needs every column it reads to be in the row, since a missing one throws;
    // hence the star.
    for (const DataRow& row : SQLhelper::queryDatabase(filter.select("*")))
        tasks.push_back(SQLhelper::DataRowToTask(row));
    return tasks;
}

// The query has to select `actiontime` and `score`, or reading its first row throws.
SQLhelper::ScoreTexts scoresOf(const Statement& query) {
    SQLhelper::ScoreTexts scores;
    for (const DataRow& row : SQLhelper::queryDatabase(query))
        scores.push_back(fmt::format("{},{}", row.text("actiontime"), row.integer("score")));
    return scores;
}

/// A sample's time in milliseconds within its minute, from the "ss:mmm" at its start.
std::optional<int> sampleTime(std::string_view record) {
    const auto colon = record.find(':');
    const auto comma = record.find(',');
    int seconds = 0, milliseconds = 0;
    // A comma before the colon must be turned away, or the range given to the second `from_chars`
    // would run backwards. `from_chars` takes the leading digits and knows no locale, so a trace
    // reads the same on every system.
    if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon ||
        std::from_chars(record.data(), record.data() + colon, seconds).ec != std::errc() ||
        std::from_chars(record.data() + colon + 1, record.data() + comma, milliseconds).ec != std::errc())
        return std::nullopt;
    // "07:250" gives 7250.
    return seconds * 1000 + milliseconds;
}

/// Whole seconds to the last sample. The text drops whole minutes, so a time that runs back has passed into the
/// next minute. Only the times are read, since every stored task is read this way.
std::optional<int> traceSeconds(std::string_view trace) {
    constexpr int minute = 60'000;
    std::optional<int> last;
    int minutes = 0;
    for (const std::string_view record : training::BasicFunctions::splitRecords(trace)) {
        const std::optional<int> time = sampleTime(record);
        // A record without a readable time leaves `last` alone, so it cannot pass for the start of
        // a new minute.
        if (!time)
            continue;
        // Equal times do not count as running back. Samples at 58000, 59500 and 500 add one minute
        // and end at 60500, which rounds to 61 seconds.
        if (last && *time < *last)
            minutes += minute;
        last = time;
    }
    // No value, as opposed to 0, tells the caller to keep the time the task already has.
    if (!last)
        return std::nullopt;
    return static_cast<int>(std::lround((minutes + *last) / 1000.0));
}

TaskPtr resultOf(const DataRow& row) {
    auto task = std::make_shared<TaskVimo>();
    task->taskID = row.integer("id");
    task->taskNumber = row.integer("task");
    task->userID = row.integer("userid");
    // A time that cannot be parsed becomes a default `DateTime`, so one odd row does not fail the
    // whole list.
    task->actionTime =
        engine::parseDate(row.text("actiontime"), SQLhelper::DATETIME_FORMAT).value_or(engine::DateTime());
    task->level = row.integer("level");
    task->finishedScore = static_cast<float>(row.integer("score"));
    task->exitedBoundery = row.integer("exitedboundry");
    // A null reads as 0 and so as not finished.
    task->taskFinishd = row.integer("finished") == 1;
    task->xyTimesString = row.text("xyData");
    task->time = traceSeconds(task->xyTimesString).value_or(task->time);
    return task;
}

} // namespace

DataTable SQLhelper::queryDatabase(const Statement& query) {
    // The text is logged with its question marks, without the values.
    ManagerScript::logcat("sql query: {}", query.text);
    // The file is looked for on each call, so a template that could not be copied before is tried
    // again. If that fails too, the answer is an empty table.
    return Database(DBNAME).query(query);
}

TaskPtr SQLhelper::DataRowToTask(const DataRow& row) {
    TaskPtr task = resultOf(row);
    // The stored level doubles as the difficulty. Numbers are cast as they are, so code that looks
    // up a name has to expect a value outside the enum, as the dashboard does when it tests for an
    // empty name.
    task->Difficulty = static_cast<TaskVimo::taskDifficulty>(task->level);
    task->taskName = row.text("taskName");
    task->footing = static_cast<TaskVimo::footingOptions>(row.integer("footing"));
    return task;
}

std::optional<accounts::User> SQLhelper::getUser(std::string_view name) {
    // The name is put in upper case before it is compared, so different spellings of its case look
    // for the same text. If several rows match, the lowest id wins.
    const DataTable rows = queryDatabase(
        {"SELECT userid, name FROM users WHERE name = ? ORDER BY userid", {engine::locale().upper(name)}});
    if (rows.empty())
        return std::nullopt;
    // The name is given back as stored, not as the caller wrote it.
    return User(rows.front().text("name"), rows.front().integer("userid"), engine::clock().now());
}

training::TaskList SQLhelper::getAllTestTasks(int userID) {
    return tasksOf(TaskFilter(userID).tests(true, true));
}

training::TaskList SQLhelper::getAllWorkOutTimeTasks() {
    return tasksOf(TaskFilter(signedInId()).among("task", {TaskVimo::workoutTimeId}));
}

training::TaskList SQLhelper::getAllTasks(int userID, bool dynamic) {
    // The flag picks exactly one of the two kinds, static or dynamic.
    return tasksOf(TaskFilter(userID).tests(!dynamic, dynamic));
}

training::TaskList SQLhelper::getAllDifficultyTasks(int userID, int level, bool dynamic) {
    return tasksOf(TaskFilter(userID).tests(!dynamic, dynamic).among("level", {level}));
}

training::TaskList SQLhelper::getTasks(const User& user, int level, bool getStatic, bool getDynamic, bool bothfeet,
                                       bool rightfoot, bool leftfoot) {
    // The order has to follow the footing enum, because the index is what is stored and compared:
    // with the right and the left foot chosen, `footings` is {1, 2}.
    const std::array<bool, training::footingCount> chosen{bothfeet, rightfoot, leftfoot};
    std::vector<int> footings;
    for (std::size_t footing = 0; footing < chosen.size(); ++footing)
        if (chosen[footing])
            footings.push_back(static_cast<int>(footing));
    return tasksOf(
        TaskFilter(user.userid).tests(getStatic, getDynamic).unlessNegative("level", level).among("footing", footings));
}

TaskPtr SQLhelper::getTask(int id) {
    // The row is found by its id alone, whereas `getTaskXY` also goes by the signed-in user.
    const DataTable rows = queryDatabase({"SELECT * FROM tasks WHERE id = ?", {id}});
    return rows.empty() ? nullptr : resultOf(rows.front());
}

SQLhelper::ScoreTexts SQLhelper::getTasksList(const User& user, int level, bool getStatic, bool getDynamic,
                                              int footing) {
    TaskFilter filter(user.userid);
    // A level or footing of 0 is a real value and is filtered by; `any` lifts the condition.
    filter.tests(getStatic, getDynamic).unlessNegative("level", level).unlessNegative("footing", footing);
    return scoresOf(filter.select("actiontime, score"));
}

SQLhelper::ScoreTexts SQLhelper::getBalanceStaticList(const User& user, int level, int footing) {
    return getTasksList(user, level, true, false, footing);
}

SQLhelper::ScoreTexts SQLhelper::getBalanceDynamicList(const User& user, int level, int footing) {
    return getTasksList(user, level, false, true, footing);
}

float SQLhelper::getBalanceAvaregeBoth(const User& user, int level) {
    const DataTable rows =
        queryDatabase(TaskFilter(user.userid).tests(true, true).among("level", {level}).select("score"));
    double sum = 0;
    for (const DataRow& row : rows)
        sum += row.integer("score");
    // Scores of 70, 75 and 81 give 75.33. The test for no rows keeps 0 from being divided by 0.
    const auto mean = static_cast<float>(rows.empty() ? 0 : sum / static_cast<double>(rows.size()));
    ManagerScript::logcat("avarege score of level: {} is: {}", level, engine::floatText(mean));
    return mean;
}

SQLhelper::ScoreTexts SQLhelper::getTaskList(const User&, int level) {
    // Since rows are only added, the order of their rowid is the order in which they were stored.
    return scoresOf(
        {"SELECT actiontime, score FROM balance WHERE userid = ? AND level = ? ORDER BY rowid", {signedInId(), level}});
}

std::string SQLhelper::getTaskXY(int id) {
    // An id that belongs to another user gives the empty text, just like one that does not exist.
    const DataTable rows = queryDatabase(TaskFilter(signedInId()).among("id", {id}).select("xyData"));
    return rows.empty() ? "" : rows.front().text("xyData");
}

int SQLhelper::getTaskCount() {
    // The alias gives the count a column name to read it by.
    const DataTable rows = queryDatabase(TaskFilter(signedInId()).select("count(*) AS total"));
    // A count answers with one row even if nothing matches, so an empty table means that there is
    // no database.
    return rows.empty() ? 0 : rows.front().integer("total");
}

void SQLhelper::debugShowUsers() {
    ManagerScript::logcat("##### DEBUG users");
    // The whole user list is logged only with nobody signed in; otherwise the log holds that
    // user's own name and balance scores.
    if (!SignedInUser::currentUser) {
        ManagerScript::logcat("Showing all users");
        for (const DataRow& row : queryDatabase({"SELECT userid, name FROM users ORDER BY userid"}))
            ManagerScript::logcat("##### Username: {} userid: {}", row.text("name"), row.integer("userid"));
        return;
    }
    for (const DataRow& row : queryDatabase({"SELECT name FROM users WHERE userid = ?", {signedInId()}}))
        ManagerScript::logcat("##### Username: {}", row.text("name"));
    for (const DataRow& row : queryDatabase({"SELECT score, level FROM balance WHERE userid = ?", {signedInId()}}))
        ManagerScript::logcat("##### Balance score: {} difficulty: {}", row.integer("score"), row.integer("level"));
}

void SQLhelper::debugShowTasks() {
    ManagerScript::logcat("##### DEBUG tasks");
    if (!SignedInUser::currentUser)
        return;
    const Statement query = TaskFilter(signedInId()).select("id");
    // A statement that SQLite rejects throws here, so the line below is logged only once the call
    // has returned.
    queryDatabase(query);
    ManagerScript::logcat("Showing q:{}", query.text);
}

} // namespace records
