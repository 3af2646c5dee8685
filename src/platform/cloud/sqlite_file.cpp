/*
 * Wraps one SQLite connection: it opens the file, runs statements and groups them into
 * transactions. Each statement is prepared, bound, stepped to its end and finalised within a
 * single call, so none outlives it. Failures surface through `check`, which throws the
 * connection's latest message.
 */
#include "platform/cloud/sqlite_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int busyMilliseconds = 5000;

/// SQLite itself would let everybody read a new file. Its journals take after the file.
void createPrivately(const std::filesystem::path& file) {
    // With O_EXCL a file that already exists is left as it is, its permissions included.
    if (const int made = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0)
        ::close(made);
}

SqliteFile::Row currentRow(sqlite3_stmt* statement) {
    SqliteFile::Row row(sqlite3_column_count(statement));
    // The text is fetched before its length, as the conversion to text can change the length. NULL
    // stays an empty optional, unlike an empty text.
    for (int column = 0; column < std::ssize(row); ++column)
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            row[column].emplace(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    return row;
}

} // namespace

SqliteFile::SqliteFile(const std::filesystem::path& file, const char* schema) : connection_(nullptr, sqlite3_close) {
    createPrivately(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // check, which also reads its message.
    connection_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

std::vector<SqliteFile::Row> SqliteFile::run(const char* statement, const Row& values) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    // SQLite numbers parameters from 1. A cell without a value stays unbound, which counts as
    // NULL. SQLITE_STATIC makes no copy: `values` outlives the statement.
    for (int i = 0; i < std::ssize(values); ++i)
        if (const Cell& value = values[i])
            check(sqlite3_bind_text64(prepared, i + 1, value->data(), value->size(), SQLITE_STATIC, SQLITE_UTF8));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(currentRow(prepared));
    check(status);
    return rows;
}

void SqliteFile::transaction(const std::function<void()>& work) {
    // Takes the write lock at once. It stands outside the `try`, as there is nothing to roll back
    // if it fails.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Not through `run`, whose own exception would replace the one being passed on.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteFile::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

} // namespace platform
