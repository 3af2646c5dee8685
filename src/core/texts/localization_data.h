#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using TextTable = std::map<std::string, std::string, std::less<>>;

struct LocalizationItem {
    std::string key;
    std::string value;
};

/// The content of one language's texts resource: `{"items": [{"key": ..., "value": ...}, ...]}`.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    /// Empty if the JSON is damaged or has another shape.
    static std::optional<LocalizationData> parse(std::string_view json);

    TextTable table() const;
};

} // namespace core
