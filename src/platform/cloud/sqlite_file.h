#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

/// An SQLite database of texts that only its owner can read. What it rejects throws `std::runtime_error`.
class SqliteFile {
public:
    using Cell = std::optional<std::string>;
    using Row = std::vector<Cell>;

    /// Makes the file if it is missing, and runs the schema's statements.
    SqliteFile(const std::filesystem::path& file, const char* schema);

    /// Runs one statement with values for its question marks.
    std::vector<Row> run(const char* statement, const Row& values = {});
    /// Nobody else writes meanwhile, and if `work` throws nothing of it is kept.
    void transaction(const std::function<void()>& work);

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace platform
