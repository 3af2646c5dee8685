#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace records {

/// Carries the database's own message.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<int, double, std::string>;

/// A statement, and the values for its question marks.
struct Statement {
    std::string text;
    std::vector<SqlValue> values = {};
};

/// One row of an answer, by column name. A null reads as 0 or as the empty text.
class DataRow {
public:
    void set(std::string column, std::string value) { cells_.emplace(std::move(column), std::move(value)); }

    /// Both throw `DatabaseError` when the row has no such column.
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;

private:
    std::map<std::string, std::string, std::less<>> cells_;
};

using DataTable = std::vector<DataRow>;

/// An SQLite file in the user's data folder, opened for each operation and closed after it.
/// What the database rejects throws `DatabaseError`.
class Database {
public:
    /// Copies the packaged template of that name if the data folder has no such file. A file that is there is never
    /// replaced, whatever state it is in.
    explicit Database(std::string_view name);

    /// False when there is no file and the template could not be copied. Operations then only log an error.
    bool usable() const { return !file_.empty(); }

    DataTable query(const Statement& statement) const;
    /// Runs all of the statements or none. Returns whether they are stored.
    [[nodiscard]] bool write(std::span<const Statement> statements) const;

private:
    bool checkUsable() const;

    std::string file_;
};

} // namespace records
