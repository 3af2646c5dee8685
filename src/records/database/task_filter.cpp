#include "records/database/task_filter.h"

#include "training/tasks/task_vimo.h"

#include <fmt/format.h>

namespace records {

TaskFilter& TaskFilter::among(std::string_view column, const std::vector<int>& values) {
    if (values.empty())
        return *this;
    conditions_ += fmt::format(" AND {} IN ({})", column, fmt::join(std::string(values.size(), '?'), ", "));
    values_.insert(values_.end(), values.begin(), values.end());
    return *this;
}

TaskFilter& TaskFilter::unlessNegative(std::string_view column, int value) {
    return value < 0 ? *this : among(column, {value});
}

TaskFilter& TaskFilter::tests(bool statics, bool dynamics) {
    std::vector<int> kinds;
    if (dynamics)
        kinds.push_back(training::TaskVimo::dynamicTestId);
    if (statics)
        kinds.push_back(training::TaskVimo::staticTestId);
    return among("task", kinds);
}

Statement TaskFilter::select(std::string_view columns) const {
    // Without the ORDER BY, rows would come in the order of whichever index serves the query.
    return {fmt::format("SELECT {} FROM tasks WHERE {} ORDER BY id", columns, conditions_), values_};
}

} // namespace records
