#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Marblo {

/// One map in a player's list: what the list shows and where the map is kept.
struct MapListEntry {
    std::string mapId;
    std::string name;

    MapListEntry() = default;
    MapListEntry(std::string mapName, std::string id) : mapId(std::move(id)), name(std::move(mapName)) {}
    bool operator==(const MapListEntry&) const = default;
};

using MapList = std::vector<MapListEntry>;

/// The player's profile: who they are and the maps they made, were sent, and had shared with them.
struct UserData {
    static constexpr const char* kNewId = "<<ID>>";
    static constexpr const char* kNewName = "<<USER NAME>>";

    std::string id = kNewId;
    std::string name = kNewName;
    MapList maps;
    MapList bonusMaps;
    MapList sharedMaps;

    UserData() = default;
    UserData(std::string userName, std::string userId) : id(std::move(userId)), name(std::move(userName)) {}

    /// Adding an id that is listed already moves it to the end under the new name.
    void AddMap(const std::string& mapName, const std::string& mapId) { add(maps, mapName, mapId); }
    void AddBonusMap(const std::string& mapName, const std::string& mapId) { add(bonusMaps, mapName, mapId); }
    void AddSharedMap(const std::string& mapName, const std::string& mapId) { add(sharedMaps, mapName, mapId); }
    /// Throws `std::out_of_range` "Could not find map to remove: " and the id when the list does not hold it.
    void RemoveMap(const std::string& mapId) { remove(maps, mapId); }
    void RemoveBonusMap(const std::string& mapId) { remove(bonusMaps, mapId); }
    void RemoveSharedMap(const std::string& mapId) { remove(sharedMaps, mapId); }

    /// Reads the plain JSON form: `{"id", "name", "maps": [{"mapId", "name"}], "bonusMaps", "sharedMaps"}`; a field
    /// that is missing keeps its default. Throws `engine::JsonError` naming `origin` and the field.
    static UserData FromJson(std::string_view text, const std::string& origin);
    std::string ToJson() const;

    bool operator==(const UserData&) const = default;

private:
    static void add(MapList& list, const std::string& mapName, const std::string& mapId);
    static void remove(MapList& list, const std::string& mapId);
};

} // namespace Marblo
