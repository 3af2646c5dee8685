/*
 * Checks the typed reading of JSON tables: which fields fall back to a default, and what an error
 * says. Tests feed a few fields through JsonTable::task, which wraps them in a table and returns
 * the entry that holds them, so error paths start with tasks[1].
 */
#include "engine/services/json.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

enum class Side { Left, Right };

Side sideOf(const Json& json) {
    return json.choice<Side>({{"left", Side::Left}, {"right", Side::Right}}, Side::Left);
}

class JsonTable : public testing_support::EngineTest {
protected:
    // The fields go into the second entry, after an empty one, so that a wrong index in an error
    // path shows. A second call replaces the table of the first.
    Json task(const std::string& fields) {
        resources.put("table.json", R"({"tasks": [{}, {)" + fields + "}]}");
        return Json::load("table.json")["tasks"].items().at(1);
    }
};

TEST_F(JsonTable, ReadsTypedFieldsAndFallsBackOnlyForMissingOnes) {
    const Json json = task(R"("laps": 3, "side": "right", "at": [1, 2.5], "tint": "#FF000080", "note": null)");
    EXPECT_EQ(json["laps"].integer(7), 3);
    EXPECT_EQ(sideOf(json["side"]), Side::Right);
    EXPECT_EQ(json["at"].vec2(), Vec2(1, 2.5));
    EXPECT_EQ(json["tint"].color(), Color::bytes(255, 0, 0, 128));
    // A null counts as missing, and so does a field of a missing object in the next line; both
    // give the fallback.
    EXPECT_EQ(json["note"].text(""), "");
    EXPECT_EQ(json["rest"]["seconds"].number(0), 0);
    EXPECT_FALSE(json["timed"].flag(false));
}

TEST_F(JsonTable, ErrorsNameTheFileAndTheField) {
    // 4e9 is a whole number but exceeds the 2,147,483,647 an int can hold, so it is refused like
    // 2.5. A field that is present but wrong throws even where a fallback is given, as for laps
    // and side.
    const Json json = task(R"("laps": 2.5, "huge": 4e9, "side": "up", "at": [1, "2"], "tint": "#12")");
    const std::pair<Action, std::string> cases[] = {
        {[&] { json["laps"].integer(1); }, "tasks[1].laps: expected a whole number"},
        {[&] { json["huge"].integer(); }, "tasks[1].huge: expected a whole number"},
        {[&] { json["laps"]["first"]; }, "tasks[1].laps: expected an object"},
        {[&] { json["name"].text(); }, "tasks[1].name: missing, expected a text"},
        {[&] { json["at"].vec2(); }, "tasks[1].at[1]: expected a number"},
        {[&] { json["tint"].color(); }, "tasks[1].tint: expected a colour"},
        {[&] { sideOf(json["side"]); }, "tasks[1].side: \"up\" is not one of left, right"},
        {[&] { task("oops"); }, ""}};
    // The message is matched from its start, so the text after the expected part is free; for
    // malformed JSON just the file name is fixed.
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, ThrowsMessage<JsonError>(StartsWith("table.json: " + message)));
    EXPECT_THAT([] { Json::load("absent.json"); }, ThrowsMessage<JsonError>(StartsWith("absent.json: ")));
}

} // namespace
} // namespace engine
