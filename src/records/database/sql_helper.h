#pragma once

#include "accounts/user.h"
#include "records/database/database.h"
#include "training/tasks/task_vimo.h"

namespace records {

/// The local users and their results. Rows are only ever added, and come back in the order they were stored.
///
/// What the database rejects throws `DatabaseError`. Without a database (the template is missing) a query finds
/// nothing and a write returns false.
class SQLhelper {
public:
    using User = accounts::User;
    using TaskList = training::TaskList;
    /// Each is the stored time, a comma and the score.
    using ScoreTexts = std::vector<std::string>;

    static constexpr const char* DBNAME = "vimoDB.db";
    static constexpr const char* DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    /// As a level or a footing: do not filter by it.
    static constexpr int any = -1;

    /// Names are the same in any case. It is for the caller to see that the name is new.
    [[nodiscard]] static bool registerUser(std::string_view name, std::string_view year);
    static std::optional<User> getUser(std::string_view name);

    /// Stores a row for every task that is not title-only: all of them or none. It logs a failure and never throws.
    [[nodiscard]] static bool saveRun(const User& user, const TaskList& tasks);
    [[nodiscard]] static bool saveTaskScore(const User& user, int task, int score, int level, int exitedBoundry,
                                            bool finished, const training::Trace& xyTimes, std::string_view taskName,
                                            int footing);
    /// Into the table of that name; throws `std::invalid_argument` unless it is a plain identifier.
    [[nodiscard]] static bool saveGameScore(std::string_view gameName, const User& user, float score, int level,
                                            bool finished);

    static TaskList getAllTestTasks(int userID);
    /// Of the signed-in user, else of the guest.
    static TaskList getAllWorkOutTimeTasks();
    static TaskList getAllTasks(int userID, bool dynamic);
    static TaskList getAllDifficultyTasks(int userID, int level, bool dynamic);
    /// With neither kind, or with no foot, chosen it does not filter by that.
    static TaskList getTasks(const User& user, int level, bool getStatic, bool getDynamic, bool bothfeet,
                             bool rightfoot, bool leftfoot);
    /// Without its name, footing and difficulty; null if there is no such row.
    static training::TaskPtr getTask(int id);

    static ScoreTexts getTasksList(const User& user, int level, bool getStatic, bool getDynamic, int footing);
    static ScoreTexts getBalanceStaticList(const User& user, int level, int footing = any);
    static ScoreTexts getBalanceDynamicList(const User& user, int level, int footing = any);
    /// The mean score of the user's tests at that level; 0 without any.
    static float getBalanceAvaregeBoth(const User& user, int level);

    /// These three are about the signed-in user. The first reads the `balance` table, which the app never writes.
    static ScoreTexts getTaskList(const User& user, int level);
    static std::string getTaskXY(int id);
    static int getTaskCount();

    static DataTable queryDatabase(const Statement& query);
    static training::TaskPtr DataRowToTask(const DataRow& row);

    static void debugShowUsers();
    static void debugShowTasks();
};

} // namespace records
