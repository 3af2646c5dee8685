#include "core/log/manager_script.h"
#include "engine/math/scalar.h"
#include "engine/services/clock.h"
#include "engine/services/device.h"
#include "engine/services/locale.h"
#include "records/database/sql_helper.h"

#include <algorithm>

namespace records {
namespace {

using core::ManagerScript;

std::string nowText() {
    return engine::formatDate(engine::clock().now(), SQLhelper::DATETIME_FORMAT);
}

bool store(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements)
        ManagerScript::logcat("sql query: {}", statement.text);
    return Database(SQLhelper::DBNAME).write(statements);
}

Statement taskInsert(int userid, int task, int score, int level, int exits, bool finished, const training::Trace& trace,
                     std::string_view taskName, int footing) {
    return {"INSERT INTO tasks (userid, task, actiontime, level, score, exitedboundry, finished, xyData, taskName, "
            "footing) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {userid, task, nowText(), level, score, exits, int{finished},
             training::BasicFunctions::xyTimesToString(trace), std::string(taskName), footing}};
}

bool isIdentifier(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto belongs = [&](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    return !name.empty() && !isDigit(name.front()) && std::ranges::all_of(name, belongs);
}

} // namespace

bool SQLhelper::registerUser(std::string_view name, std::string_view year) {
    ManagerScript::logcat("registering user {}", name);
    const std::string now = nowText();
    return store({{"INSERT INTO users (name, year, regdatetime, duid, lastlogin) VALUES (?, ?, ?, ?, ?)",
                   {engine::locale().upper(name), std::string(year), now, engine::device().facts.uniqueId, now}}});
}

bool SQLhelper::saveRun(const User& user, const TaskList& tasks) {
    std::vector<Statement> rows;
    for (const training::TaskPtr& task : tasks) {
        if (task->onlyTitle)
            continue;
        const int score = static_cast<int>(engine::roundHalfEven(task->finishedScore));
        rows.push_back(taskInsert(user.userid, task->taskID, score, static_cast<int>(task->Difficulty),
                                  task->exitedBoundery, task->taskFinishd, task->xyTimes, task->taskName,
                                  static_cast<int>(task->footing)));
    }
    try {
        return store(rows);
    } catch (const DatabaseError& failure) {
        ManagerScript::logcatError("The results were not saved: {}", failure.what());
        return false;
    }
}

bool SQLhelper::saveTaskScore(const User& user, int task, int score, int level, int exitedBoundry, bool finished,
                              const training::Trace& xyTimes, std::string_view taskName, int footing) {
    return store({taskInsert(user.userid, task, score, level, exitedBoundry, finished, xyTimes, taskName, footing)});
}

bool SQLhelper::saveGameScore(std::string_view gameName, const User& user, float score, int level, bool finished) {
    ManagerScript::logcat("Save {} Score", gameName);
    // A table's name cannot be a bound value.
    if (!isIdentifier(gameName))
        throw std::invalid_argument(fmt::format("\"{}\" is no name for a table", gameName));
    return store({{fmt::format("INSERT INTO \"{}\" (userid, actiontime, level, score, finished) VALUES (?, ?, ?, ?, ?)",
                               gameName),
                   {user.userid, nowText(), level, double{score}, int{finished}}}});
}

} // namespace records
