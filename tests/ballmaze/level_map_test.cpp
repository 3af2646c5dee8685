/*
 * Checks the map model as text and as data: position keys, the JSON written and read for maps and
 * level lists, the error messages for damaged input, and the hash of a map's text. A small map of
 * three tiles serves as the common sample. It is written, read back and written again to show that
 * nothing is lost, and altered one property at a time to show that the hash notices.
 */
#include "ballmaze/model/level_map.h"

#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

using testing::HasSubstr;

MapElement tile(std::string type, engine::Vec3 position, int orientation = 0) {
    MapElement element;
    element.type = std::move(type);
    element.position = position;
    element.orientation = orientation;
    return element;
}

LevelMap smallMap() {
    LevelMap map;
    map.name = "Prüfstrecke";
    // Each element is filed under the key made from its own position, the goal under "obj_(2.0,
    // 0.0, -1.0)". Insertion order matters, as the hash test reaches elements by index.
    for (const MapElement& element :
         {tile("Start", {0, 0, 0}), tile("Booster", {1, 0, 0}, 3), tile("Goal", {2, 0, -1})})
        map.elements.Add(element.GetStringKey(), element);
    return map;
}

TEST(MapModel, KeysHaveOneDecimalWhateverTheLocale) {
    EXPECT_EQ(MapElement::KeyFor({3, 0, -2}), "obj_(3.0, 0.0, -2.0)");
    EXPECT_EQ(MapElement::GetKeyForPosition(2, -1), "obj_(2.0, 0.0, -1.0)");
}

TEST(MapModel, JsonKeepsEveryFieldInItsOrderAndReadsBack) {
    const LevelMap map = smallMap();
    const std::string text = map.ToJson();
    // Pins the order of the fields as well as their values, since the hash is taken over this very
    // text.
    EXPECT_THAT(text,
                testing::StartsWith(R"j({"name":"Prüfstrecke","mapId":"<<default mapid>>","ownerId":"<<ownerId>>",)j"
                                    R"j("isShared":false,"elements":{"Keys":["obj_(0.0, 0.0, 0.0)",)j"));
    // Coordinates keep a decimal even when whole, while the orientation is written as a plain
    // integer.
    EXPECT_THAT(text, HasSubstr(R"j({"type":"Booster","scale":{"x":1.0,"y":1.0,"z":1.0},)j"
                                R"j("position":{"x":1.0,"y":0.0,"z":0.0},"orientation":3})j"));
    const LevelMap back = LevelMap::FromJson(text, "map");
    EXPECT_EQ(back.elements.Keys, map.elements.Keys);
    EXPECT_EQ(back.elements.Values, map.elements.Values);
    // Writing the map again must give the same text, or a map that was merely loaded and saved
    // would change its hash.
    EXPECT_EQ(back.ToJson(), text);
}

TEST(MapModel, MissingFieldsKeepTheirDefaultsAndListsMayDifferInLength) {
    // One key stands against two values. Both values are read, and neither list is cut to the
    // length of the other.
    const LevelMap map =
        LevelMap::FromJson(R"({"elements":{"Keys":["a"],"Values":[{"type":"Floor"},{"type":"Wall"}]}})", "map");
    EXPECT_EQ(map.name, "Unnamed Map");
    ASSERT_EQ(map.elements.Values.size(), 2);
    EXPECT_EQ(map.elements.Values[1].scale, engine::Vec3(1));
    EXPECT_EQ(map.elements.Values[1].position, engine::Vec3(0));
}

TEST(MapModel, DamagedMapsNameTheFileAndTheField) {
    // Each text is paired with a part of the message it must cause. List positions count from
    // zero, so the first bad value is elements.Values[0], and a fraction such as 1.5 is refused as
    // an orientation.
    const std::pair<const char*, const char*> cases[]{
        {"{", "not JSON"},
        {"[]", "the top"},
        {R"({"name":4})", "name"},
        {R"({"elements":{"Values":[{"position":{"x":"left"}}]}})", "elements.Values[0].position.x"},
        {R"({"elements":{"Values":[{"orientation":1.5}]}})", "elements.Values[0].orientation"},
        {R"({"elements":{"Keys":[1]}})", "elements.Keys[0]"},
    };
    for (const auto& [text, field] : cases) {
        try {
            // Has to throw; reaching the next line is the failure.
            LevelMap::FromJson(text, "levels/broken");
            ADD_FAILURE() << text;
        } catch (const MapFormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr("levels/broken")) << text;
            EXPECT_THAT(error.what(), HasSubstr(field)) << text;
        }
    }
}

TEST(MapModel, TheHashFollowsEveryStoredProperty) {
    const std::int32_t original = HashText(smallMap().ToJson());
    // A second, separately built map gives the same hash, so the comparisons below react to the
    // change alone.
    EXPECT_EQ(HashText(smallMap().ToJson()), original);
    // One change per entry, each applied to a fresh map. Index 1 is the booster, whose orientation
    // goes from 3 to 1, and index 2 is the goal.
    const std::vector<std::function<void(LevelMap&)>> changes{
        [](LevelMap& map) { map.name = "Other"; },
        [](LevelMap& map) { map.mapId = "id"; },
        [](LevelMap& map) { map.ownerId = "owner"; },
        [](LevelMap& map) { map.isShared = true; },
        [](LevelMap& map) { map.elements.Values[1].orientation = 1; },
        [](LevelMap& map) { map.elements.Values[2].type = "Floor"; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        LevelMap map = smallMap();
        changes[i](map);
        EXPECT_NE(HashText(map.ToJson()), original) << i;
    }
    // The empty text leaves both halves at their seed.
    EXPECT_EQ(HashText(""), static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
}

TEST(MapModel, RemovingAnAbsentKeyOnlyLogs) {
    testing_support::LogCapture log;
    StringMapElementDict elements;
    elements.Add("a", tile("Floor", {}));
    elements.Remove("b");
    EXPECT_EQ(elements.Count(), 1);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("Error - could not find key b in SerializableDict."));
}

TEST(MapModel, TheLevelDirectoryNeedsAFileForEachLevel) {
    const LevelDirectory directory = LevelDirectory::FromJson(
        R"({"levels":[{"name":"One","description":"d","filename":"levels/one","replay":""}]})", "LevelList");
    ASSERT_EQ(directory.levels.size(), 1);
    EXPECT_EQ(directory.levels[0].filename, "levels/one");
    // An entry without a filename fails the whole list, although its name is present.
    EXPECT_THROW(LevelDirectory::FromJson(R"({"levels":[{"name":"One"}]})", "LevelList"), MapFormatError);
    EXPECT_THROW(LevelDirectory::FromJson(R"({"levels":3})", "LevelList"), MapFormatError);
}

} // namespace
} // namespace Marblo
