/*
 * Runs statements on an SQLite file through a `Connection` that lives for one operation. The
 * `Database` constructor settles where the file is, copying the template if needed, and leaves
 * `file_` empty if that fails; both operations test this before they connect. `query` runs a
 * single statement, while `write` puts its list into one transaction. An SQLite failure leaves
 * `check` as an exception, and the destructors it passes finalize the statement and close the
 * file.
 */
#include "records/database/database.h"

#include "engine/services/files.h"
#include "engine/services/log.h"
#include "engine/services/number_text.h"
#include "engine/services/resources.h"
#include "engine/services/storage.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>

namespace records {
namespace {

/// The screen stands still while it waits for another program's lock.
constexpr int lockPatienceMs = 250;

/// An open file. Closing it rolls back a transaction that was not committed.
class Connection {
public:
    explicit Connection(const std::string& file) {
        sqlite3* opened = nullptr;
        // Without the create flag a missing file is an error, not a new empty database.
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite usually gives a handle even when opening fails. It is owned before the check, so
        // that the message can be read from it and it is closed when the check throws.
        database_.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, lockPatienceMs);
    }

    DataTable run(const Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database_.get(), statement.text.c_str(), -1, &prepared, nullptr));
        // Owned before anything is bound, so that a later throw still finalizes it. SQLite refuses
        // to close a connection that has statements left.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);

        int position = 0;
        // SQLite counts parameters from 1. A question mark without a value stays null.
        for (const SqlValue& value : statement.values)
            check(bind(prepared, ++position, value));

        DataTable rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
            rows.push_back(currentRow(prepared));
        // The loop also ends on an error, such as a lock held for too long. Then this throws and
        // the rows read so far are dropped.
        check(result, SQLITE_DONE);
        return rows;
    }

private:
    void check(int result, int expected = SQLITE_OK) const {
        if (result != expected)
            throw DatabaseError(sqlite3_errmsg(database_.get()));
    }

    static int bind(sqlite3_stmt* prepared, int position, const SqlValue& value) {
        if (const int* whole = std::get_if<int>(&value))
            return sqlite3_bind_int(prepared, position, *whole);
        if (const double* real = std::get_if<double>(&value))
            return sqlite3_bind_double(prepared, position, *real);
        const auto& text = std::get<std::string>(value);
        // SQLITE_STATIC makes SQLite use the caller's memory without a copy, so the values have to
        // outlive the stepping. `run` holds the statement by reference until it is done.
        return sqlite3_bind_text64(prepared, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    static DataRow currentRow(sqlite3_stmt* prepared) {
        DataRow row;
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // Fetched before the byte count, because this call may convert the value and the count
            // must be that of the converted text. A null gives a null pointer and 0 bytes, hence
            // an empty string. Of two columns with one name, `set` keeps the first.
            const unsigned char* text = sqlite3_column_text(prepared, column);
            row.set(sqlite3_column_name(prepared, column),
                    std::string(text, text + sqlite3_column_bytes(prepared, column)));
        }
        return row;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

bool copyTemplate(std::string_view name, const std::filesystem::path& file) {
    const auto bytes = engine::resources().read(name);
    if (!bytes) {
        engine::log::error(fmt::format("The template of {} cannot be read", name));
        return false;
    }
    // Another copy of the app may have made it meanwhile, and may already keep records in it.
    const std::error_code failure = engine::createFileAtomically(file, *bytes);
    if (failure == std::errc::file_exists)
        return true;
    if (failure)
        engine::log::error(fmt::format("{} cannot be created: {}", name, failure.message()));
    return !failure;
}

} // namespace

const std::string& DataRow::text(std::string_view column) const {
    const auto cell = cells_.find(column);
    if (cell == cells_.end())
        throw DatabaseError(fmt::format("no such column: {}", column));
    return cell->second;
}

int DataRow::integer(std::string_view column) const {
    // Text that cannot be parsed, such as that of a null, reads as 0; a missing column still
    // throws.
    return engine::parseInt(text(column)).value_or(0);
}

Database::Database(std::string_view name) {
    const std::filesystem::path file = engine::storage().path(name);
    // Only a file that is known to be missing is made; one that cannot be looked at may still hold records.
    std::error_code ignored;
    // The status is that of a link itself, so a link whose target is gone counts as present.
    const bool missing = std::filesystem::symlink_status(file, ignored).type() == std::filesystem::file_type::not_found;
    if (!missing || copyTemplate(name, file))
        file_ = file.string();
}

bool Database::checkUsable() const {
    if (!usable())
        engine::log::error("There is no database to run the statement on");
    return usable();
}

DataTable Database::query(const Statement& statement) const {
    return checkUsable() ? Connection(file_).run(statement) : DataTable();
}

bool Database::write(std::span<const Statement> statements) const {
    if (!checkUsable())
        return false;
    Connection connection(file_);
    // IMMEDIATE asks for the write lock at once, so a wait for another writer comes before the
    // first statement and not halfway through.
    connection.run({"BEGIN IMMEDIATE"});
    for (const Statement& statement : statements)
        connection.run(statement);
    connection.run({"COMMIT"});
    return true;
}

} // namespace records
