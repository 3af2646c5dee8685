/*
 * Converts a player's profile to and from JSON and edits its three map lists. The public Add and
 * Remove methods all pass through add and remove, which identify a map by its id and never by its
 * name.
 */
#include "ballmaze/model/user_data.h"

#include "engine/services/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Marblo {
namespace {

MapList readList(const engine::Json& list) {
    MapList entries;
    for (const engine::Json& entry : list.itemsOrNone())
        entries.emplace_back(entry["name"].text(""), entry["mapId"].text(""));
    return entries;
}

nlohmann::ordered_json listJson(const MapList& list) {
    // Made an array explicitly, so that an empty list is written as [] and not null.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const MapListEntry& entry : list)
        entries.push_back({{"mapId", entry.mapId}, {"name", entry.name}});
    return entries;
}

} // namespace

void UserData::add(MapList& list, const std::string& mapName, const std::string& mapId) {
    // Erasing before appending keeps an id from being listed twice and puts it last.
    std::erase_if(list, [&](const MapListEntry& entry) { return entry.mapId == mapId; });
    list.emplace_back(mapName, mapId);
}

void UserData::remove(MapList& list, const std::string& mapId) {
    // Takes out the first match only; lists read by FromJson are not checked for duplicates.
    const auto found = std::ranges::find(list, mapId, &MapListEntry::mapId);
    if (found == list.end())
        throw std::out_of_range("Could not find map to remove: " + mapId);
    list.erase(found);
}

UserData UserData::FromJson(std::string_view text, const std::string& origin) {
    const engine::Json record = engine::Json::parse(text, origin);
    UserData user;
    // The fallback is the default already in the new object, here kNewId.
    user.id = record["id"].text(user.id);
    user.name = record["name"].text(user.name);
    user.maps = readList(record["maps"]);
    user.bonusMaps = readList(record["bonusMaps"]);
    user.sharedMaps = readList(record["sharedMaps"]);
    return user;
}

std::string UserData::ToJson() const {
    // The ordered type keeps the keys in the sequence written here; dump throws if a string is not
    // valid UTF-8.
    return nlohmann::ordered_json{{"id", id},
                                  {"name", name},
                                  {"maps", listJson(maps)},
                                  {"bonusMaps", listJson(bonusMaps)},
                                  {"sharedMaps", listJson(sharedMaps)}}
        .dump();
}

} // namespace Marblo
