/*
 * Turns maps and level directories into JSON text and back, and hashes a text to 32 bits. Both
 * readers take the same path: parse yields a top-level object, the read helpers pick one field
 * each, and fail throws with the source and the dotted path of the field at fault. Those helpers
 * fill in a caller's fallback for a field that is absent, while a field of the wrong type stops
 * the whole read. Compact and indented output share one dump, so they differ in whitespace alone.
 * The hash runs over UTF-16 units, so its text is converted from UTF-8 first.
 */
#include "ballmaze/model/level_map.h"

#include "engine/services/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Marblo {
namespace {

using Json = nlohmann::ordered_json;

// Callers pass the path already joined, so a bad number deep in a map read from a.json gives
// "a.json: elements.Values[3].scale.x is not a number".
[[noreturn]] void fail(const std::string& source, const std::string& field, const std::string& why) {
    throw MapFormatError(source + ": " + field + " " + why);
}

// An explicit null counts as absent, so both lead to the default. The pointer refers into the
// object and is valid only while that object lives unchanged.
const Json* member(const Json& object, const char* field) {
    const auto found = object.find(field);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string readText(const Json& object, const char* field, std::string fallback, const std::string& source,
                     const std::string& path) {
    const Json* value = member(object, field);
    if (!value)
        return fallback;
    if (!value->is_string())
        fail(source, path + field, "is not a text");
    return value->get<std::string>();
}

float readNumber(const Json& object, const char* field, float fallback, const std::string& source,
                 const std::string& path) {
    const Json* value = member(object, field);
    if (!value)
        return fallback;
    if (!value->is_number())
        fail(source, path + field, "is not a number");
    // The check is made on the narrowed value: 1e39 is finite as a double but becomes infinite as
    // a float.
    const double number = value->get<double>();
    if (!std::isfinite(static_cast<float>(number)))
        fail(source, path + field, "is out of range");
    return static_cast<float>(number);
}

// Each component falls back on its own: a scale of {"y": 2} over the default (1, 1, 1) gives (1,
// 2, 1).
engine::Vec3 readVector(const Json& object, const char* field, engine::Vec3 fallback, const std::string& source,
                        const std::string& path) {
    const Json* value = member(object, field);
    if (!value)
        return fallback;
    if (!value->is_object())
        fail(source, path + field, "is not an object");
    const std::string inner = path + field + ".";
    // Braces evaluate from left to right, so with several bad components the message names the
    // first of x, y, z.
    return {readNumber(*value, "x", fallback.x, source, inner), readNumber(*value, "y", fallback.y, source, inner),
            readNumber(*value, "z", fallback.z, source, inner)};
}

// The path comes without a trailing dot, so that the element itself can be named when it is not an
// object; the dot is added for its fields.
MapElement readElement(const Json& value, const std::string& source, const std::string& path) {
    if (!value.is_object())
        fail(source, path, "is not an object");
    MapElement element;
    element.type = readText(value, "type", "", source, path + ".");
    element.scale = readVector(value, "scale", element.scale, source, path + ".");
    element.position = readVector(value, "position", element.position, source, path + ".");
    if (const Json* turns = member(value, "orientation")) {
        // A number written as 1.0 parses as floating point and is refused here, even though its
        // value is whole.
        if (!turns->is_number_integer())
            fail(source, path + ".orientation", "is not a whole number");
        const auto wide = turns->get<std::int64_t>();
        // Compared while still 64 bits wide, because narrowing first would turn 2147483648 into
        // -2147483648 and hide the overflow.
        if (wide < INT32_MIN || wide > INT32_MAX)
            fail(source, path + ".orientation", "is out of range");
        element.orientation = static_cast<int>(wide);
    }
    return element;
}

// The components widen to double, so 0.1f is written as 0.10000000149011612, which narrows back to
// the same float when read.
Json vectorJson(engine::Vec3 v) {
    return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// Library errors become MapFormatError, so callers of the readers have one type to catch for bad
// text. The error thrown by fail inside the try block is not a Json::exception and passes through
// unchanged.
Json parse(std::string_view text, const std::string& source) {
    try {
        Json parsed = Json::parse(text);
        if (!parsed.is_object())
            fail(source, "the top", "is not an object");
        return parsed;
    } catch (const Json::exception& error) {
        throw MapFormatError(source + ": not JSON (" + error.what() + ")");
    }
}

/// UTF-16 code units, as the hash has always been taken over them. Damaged UTF-8 counts byte by byte.
std::vector<std::uint16_t> utf16(std::string_view text) {
    std::vector<std::uint16_t> units;
    // No sequence yields more units than it has bytes (four bytes give two units), so this
    // capacity is enough.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length: 0xC3 starts two bytes, 0xE2
        // three, 0xF0 four. A continuation byte such as 0xA9 in this place gives 0 and is treated
        // as damaged.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        // The mask strips the length bits: for C3 A9 it leaves 3, and the loop then makes (3 << 6)
        // | 0x29 = 0xE9.
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Only the first byte is given up, and decoding resumes at the very next one, so C3 41
        // becomes the units 0x00C3 and 0x0041.
        if (!whole) {
            units.push_back(lead);
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(length);
        if (point >= 0x10000) {
            // Points beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits
            // into 0xD83D and 0xDE00.
            point -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(point));
        }
    }
    return units;
}

} // namespace

// Defined here so that the dictionary template in the header can report an absent key without
// including the log service.
void logMissingKey(const std::string& key) {
    engine::log::error("Error - could not find key " + key + " in SerializableDict.");
}

// Positions that agree to one decimal share a key: x = 2.04 and x = 2.0 both print as 2.0.
std::string MapElement::KeyFor(engine::Vec3 position) {
    return fmt::format("obj_({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
}

// Resets the identifying fields only; the tiles and isShared stay as they are.
void LevelMap::ResetProperties() {
    DatabasePath.reset();
    name = kDefaultName;
    mapId = kDefaultMapId;
    ownerId = kDefaultOwnerId;
}

void LevelMap::SetProperties(std::string newName, std::string newMapId, std::string newOwnerId,
                             std::optional<std::string> databasePath) {
    name = std::move(newName);
    mapId = std::move(newMapId);
    ownerId = std::move(newOwnerId);
    DatabasePath = std::move(databasePath);
}

// A negative indent makes the library write everything on one line without whitespace.
std::string LevelMap::ToJson() const {
    return dump(-1);
}

std::string LevelMap::ToPrettyJson() const {
    constexpr int indent = 4;
    return dump(indent);
}

// The ordered JSON type keeps fields in the order listed here, so reordering them changes the
// text, and with it any hash taken over that text.
std::string LevelMap::dump(int indent) const {
    Json values = Json::array();
    for (const MapElement& element : elements.Values)
        values.push_back(Json{{"type", element.type},
                              {"scale", vectorJson(element.scale)},
                              {"position", vectorJson(element.position)},
                              {"orientation", element.orientation}});
    const Json map{{"name", name},
                   {"mapId", mapId},
                   {"ownerId", ownerId},
                   {"isShared", isShared},
                   {"elements", Json{{"Keys", elements.Keys}, {"Values", std::move(values)}}}};
    // With the replace handler, invalid UTF-8 in a name or type is written as U+FFFD; the default
    // handler would throw instead.
    return map.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The map starts out with its defaults and each read passes the current value as the fallback.
// Fields that are not asked for are ignored.
LevelMap LevelMap::FromJson(std::string_view text, const std::string& source) {
    const Json parsed = parse(text, source);
    LevelMap map;
    map.name = readText(parsed, "name", map.name, source, "");
    map.mapId = readText(parsed, "mapId", map.mapId, source, "");
    map.ownerId = readText(parsed, "ownerId", map.ownerId, source, "");
    if (const Json* shared = member(parsed, "isShared")) {
        if (!shared->is_boolean())
            fail(source, "isShared", "is not true or false");
        map.isShared = shared->get<bool>();
    }
    const Json* elements = member(parsed, "elements");
    if (!elements)
        return map;
    if (!elements->is_object())
        fail(source, "elements", "is not an object");
    // Keys and Values are read independently and may differ in length; Find returns null for a key
    // whose index lies past the end of Values.
    if (const Json* keys = member(*elements, "Keys")) {
        if (!keys->is_array())
            fail(source, "elements.Keys", "is not a list");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if (!(*keys)[i].is_string())
                fail(source, fmt::format("elements.Keys[{}]", i), "is not a text");
            map.elements.Keys.push_back((*keys)[i].get<std::string>());
        }
    }
    if (const Json* values = member(*elements, "Values")) {
        if (!values->is_array())
            fail(source, "elements.Values", "is not a list");
        for (std::size_t i = 0; i < values->size(); ++i)
            map.elements.Values.push_back(readElement((*values)[i], source, fmt::format("elements.Values[{}]", i)));
    }
    return map;
}

// Two running hashes take alternate units, h1 the even positions and h2 the odd ones, in unsigned
// arithmetic that wraps at 32 bits. For "a", h1 becomes 177573 ^ 97 = 177604, h2 keeps its seed,
// and the result is 372029373.
std::int32_t HashText(std::string_view text) {
    constexpr std::uint32_t seed = 5381, factor = 33, mix = 1566083941;
    const std::vector<std::uint16_t> units = utf16(text);
    std::uint32_t h1 = seed, h2 = seed;
    // A zero unit ends the text at either position of a pair, so whatever follows it does not
    // affect the hash.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * factor) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0)
            break;
        h2 = (h2 * factor) ^ units[i + 1];
    }
    // Sums of 2^31 and above come out as negative numbers.
    return static_cast<std::int32_t>(h1 + h2 * mix);
}

// Unlike the elements of a map, the levels list is required, though it may be empty. One bad entry
// refuses the whole directory.
LevelDirectory LevelDirectory::FromJson(std::string_view text, const std::string& source) {
    const Json parsed = parse(text, source);
    const Json* levels = member(parsed, "levels");
    if (!levels || !levels->is_array())
        fail(source, "levels", "is not a list");
    LevelDirectory directory;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Json& entry = (*levels)[i];
        const std::string path = fmt::format("levels[{}].", i);
        if (!entry.is_object())
            fail(source, fmt::format("levels[{}]", i), "is not an object");
        PremadeLevelEntry level;
        level.name = readText(entry, "name", "", source, path);
        level.description = readText(entry, "description", "", source, path);
        level.filename = readText(entry, "filename", "", source, path);
        level.replay = readText(entry, "replay", "", source, path);
        // An absent or null filename has been read as empty text, so this single test also covers
        // those two cases.
        if (level.filename.empty())
            fail(source, path + "filename", "is missing");
        directory.levels.push_back(std::move(level));
    }
    return directory;
}

} // namespace Marblo
