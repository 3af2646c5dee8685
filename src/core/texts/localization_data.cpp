/*
 * Turns the JSON of a texts resource into a list of items, and that list into a lookup table. One
 * malformed item rejects the whole resource.
 */
#include "core/texts/localization_data.h"

#include <nlohmann/json.hpp>

namespace core {

std::optional<LocalizationData> LocalizationData::parse(std::string_view json) {
    try {
        const auto document = nlohmann::json::parse(json);
        if (!document.at("items").is_array())
            return std::nullopt;
        LocalizationData data;
        for (const auto& item : document.at("items"))
            data.items.push_back({item.at("key").get<std::string>(), item.at("value").get<std::string>()});
        return data;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

TextTable LocalizationData::table() const {
    TextTable texts;
    // `emplace` keeps an entry that is already there, so of two items with the same key the first
    // wins.
    for (const auto& [key, value] : items)
        texts.emplace(key, value);
    return texts;
}

} // namespace core
