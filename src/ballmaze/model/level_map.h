#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Marblo {

/// A map or a level directory that cannot be read. The message names the field.
class MapFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One tile of a map.
struct MapElement {
    std::string type;            ///< A world template's name.
    engine::Vec3 scale{1, 1, 1}; ///< Stored and read, but not applied.
    engine::Vec3 position{0, 0, 0};
    int orientation = 0; ///< Quarter turns about the vertical axis.

    std::string GetStringKey() const { return KeyFor(position); }
    /// "obj_(3.0, 0.0, -2.0)": one decimal, whatever the locale.
    static std::string KeyFor(engine::Vec3 position);
    static std::string GetKeyForPosition(int x, int z) {
        return KeyFor({static_cast<float>(x), 0.0f, static_cast<float>(z)});
    }
    bool operator==(const MapElement&) const = default;
};

/// Two parallel lists with a linear search: small, ordered and easily stored.
template <class Key, class Value>
class SerializableDict {
public:
    std::vector<Key> Keys;
    std::vector<Value> Values;

    void Add(const Key& key, const Value& value) {
        Keys.push_back(key);
        Values.push_back(value);
    }
    /// Logs and changes nothing for an absent key.
    void Remove(const Key& key);
    std::size_t Count() const { return Keys.size(); }
    void Clear() {
        Keys.clear();
        Values.clear();
    }
    bool ContainsKey(const Key& key) const { return indexOf(key).has_value(); }
    /// The value of the first equal key, or null.
    const Value* Find(const Key& key) const {
        const auto index = indexOf(key);
        return index && *index < Values.size() ? &Values[*index] : nullptr;
    }

private:
    std::optional<std::size_t> indexOf(const Key& key) const {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key)
                return i;
        return std::nullopt;
    }
};

void logMissingKey(const std::string& key);

template <class Key, class Value>
void SerializableDict<Key, Value>::Remove(const Key& key) {
    const auto index = indexOf(key);
    if (!index) {
        logMissingKey(key);
        return;
    }
    Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(*index));
    if (*index < Values.size())
        Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(*index));
}

using StringMapElementDict = SerializableDict<std::string, MapElement>;

/// A named set of tiles on a grid.
struct LevelMap {
    static constexpr const char* kDefaultName = "Unnamed Map";
    static constexpr const char* kDefaultMapId = "<<default mapid>>";
    static constexpr const char* kDefaultOwnerId = "<<ownerId>>";

    std::string name = kDefaultName;
    std::string mapId = kDefaultMapId;
    std::string ownerId = kDefaultOwnerId;
    bool isShared = false;
    StringMapElementDict elements;
    std::optional<std::string> DatabasePath; ///< Where it came from in the map store; not stored in the JSON.

    void ResetProperties();
    void SetProperties(std::string newName, std::string newMapId, std::string newOwnerId,
                       std::optional<std::string> databasePath);

    /// The compact JSON form, the same text on every machine and in every locale.
    std::string ToJson() const;
    /// The same, indented for reading.
    std::string ToPrettyJson() const;
    /// Throws `MapFormatError` naming the field. Fields that are missing keep their defaults.
    static LevelMap FromJson(std::string_view text, const std::string& source);

private:
    std::string dump(int indent) const;
};

/// The 32-bit hash that replays store to recognise their map.
std::int32_t HashText(std::string_view text);

/// One built-in level as the level directory lists it.
struct PremadeLevelEntry {
    std::string name, description, filename, replay;

    PremadeLevelEntry() = default;
    PremadeLevelEntry(std::string levelName, std::string text, std::string file)
        : name(std::move(levelName)), description(std::move(text)), filename(std::move(file)) {}
};

struct LevelDirectory {
    std::vector<PremadeLevelEntry> levels;

    LevelDirectory() = default;
    explicit LevelDirectory(std::vector<PremadeLevelEntry> entries) : levels(std::move(entries)) {}

    /// Throws `MapFormatError` naming the field.
    static LevelDirectory FromJson(std::string_view text, const std::string& source);
};

} // namespace Marblo
