#pragma once

#include "records/database/database.h"

namespace records {

/// Picks rows of the `tasks` table that belong to one user.
class TaskFilter {
public:
    explicit TaskFilter(int userid) : values_{userid} {}

    /// An empty list lets every row pass.
    TaskFilter& among(std::string_view column, const std::vector<int>& values);
    /// So does a negative value.
    TaskFilter& unlessNegative(std::string_view column, int value);
    /// And so does asking for neither.
    TaskFilter& tests(bool statics, bool dynamics);

    /// The query for those columns of the rows, oldest first.
    Statement select(std::string_view columns) const;

private:
    std::string conditions_ = "userid = ?";
    std::vector<SqlValue> values_;
};

} // namespace records
