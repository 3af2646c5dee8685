/*
 * Checks that the three map lists of a profile follow the same rules, and that a profile survives
 * the way to JSON and back. The list tests run over a table of member pointers, so one body
 * exercises each list through its own add and remove methods. A new list needs only a row in that
 * table.
 */
#include "ballmaze/model/user_data.h"
#include "engine/services/json.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

using testing::ElementsAre;

/// Each list of the profile, reached through its own pair of operations.
struct ListOps {
    const char* name;
    // Names the list within UserData, not within one object; it is combined with a fresh user in
    // each round.
    MapList UserData::*list;
    void (UserData::*add)(const std::string&, const std::string&);
    void (UserData::*remove)(const std::string&);
};

const ListOps lists[]{
    {"maps", &UserData::maps, &UserData::AddMap, &UserData::RemoveMap},
    {"bonusMaps", &UserData::bonusMaps, &UserData::AddBonusMap, &UserData::RemoveBonusMap},
    {"sharedMaps", &UserData::sharedMaps, &UserData::AddSharedMap, &UserData::RemoveSharedMap},
};

TEST(UserData, AddingAnIdAgainMovesItToTheEndUnderTheNewNameInEveryList) {
    for (const ListOps& ops : lists) {
        SCOPED_TRACE(ops.name);
        UserData user;
        (user.*ops.add)("Harbour", "a");
        (user.*ops.add)("Cliffs", "b");
        (user.*ops.add)("Harbour at night", "a");
        // The id decides what is the same map, not the name: "a" was added first, and adding it
        // again puts it behind "b" with only the new name left.
        EXPECT_THAT(user.*ops.list, ElementsAre(MapListEntry("Cliffs", "b"), MapListEntry("Harbour at night", "a")));
        // The other lists are untouched.
        for (const ListOps& other : lists) {
            // Comparing the member pointers leaves out the list that was just filled.
            if (other.list != ops.list) {
                EXPECT_TRUE((user.*other.list).empty()) << other.name;
            }
        }
    }
}

TEST(UserData, RemovingTakesTheFirstEntryAndAnAbsentIdFailsNamingIt) {
    for (const ListOps& ops : lists) {
        SCOPED_TRACE(ops.name);
        UserData user;
        // The inner catch checks the message and throws the error on, so the outer check still
        // sees its type. Without the rethrow the test would fail for want of an exception.
        EXPECT_THROW(
            {
                try {
                    (user.*ops.remove)("ghost");
                } catch (const std::out_of_range& error) {
                    EXPECT_STREQ(error.what(), "Could not find map to remove: ghost");
                    throw;
                }
            },
            std::out_of_range);
        (user.*ops.add)("Harbour", "a");
        (user.*ops.add)("Cliffs", "b");
        (user.*ops.remove)("a");
        EXPECT_THAT(user.*ops.list, ElementsAre(MapListEntry("Cliffs", "b")));
    }
}

TEST(UserData, StartsAsANewProfileAndReadsItsJsonBack) {
    const UserData fresh;
    EXPECT_EQ(fresh.id, "<<ID>>");
    EXPECT_EQ(fresh.name, "<<USER NAME>>");

    UserData user("Ada", "u1");
    user.AddMap("Harbour", "m1");
    user.AddSharedMap("Gift from Bo", "m2");
    // Compares whole profiles, so the untouched bonusMaps must come back as well.
    EXPECT_EQ(UserData::FromJson(user.ToJson(), "test"), user);

    // What is missing keeps its default; what has the wrong kind is named.
    EXPECT_EQ(UserData::FromJson(R"({"name": "Bo"})", "test").id, "<<ID>>");
    // An id of the wrong kind is an error even deep inside a list; it doesn't fall back to the
    // default.
    EXPECT_THROW(UserData::FromJson(R"({"maps": [{"mapId": 3}]})", "DB_Users/u1"), engine::JsonError);
    EXPECT_THROW(UserData::FromJson("{", "DB_Users/u1"), engine::JsonError);
}

} // namespace
} // namespace Marblo
