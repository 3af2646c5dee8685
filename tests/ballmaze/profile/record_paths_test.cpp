/*
 * Checks the text handling at both ends of a database load: how a raw answer becomes a string,
 * profile or map, and how the paths of leaderboards are built. ParseResult is called directly with
 * sample answers, so no answer has to arrive first.
 */
#include "ballmaze/model/time_data_util.h"
#include "ballmaze/profile/waiting_for_db_load.h"
#include "engine/services/json.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

TEST(WaitingForDBString, TakesTheTextBetweenTheQuotesAndNothingFromAnEmptyString) {
    WaitingForDBString wait("Top/name");
    EXPECT_EQ(wait.ParseResult(R"("abc")"), "abc");
    // A quoted empty string counts as no result, just like an answer without text.
    EXPECT_EQ(wait.ParseResult(R"("")"), std::nullopt);
    EXPECT_EQ(wait.ParseResult(""), std::nullopt);
    // The text stands as it was stored: escapes are not undone.
    EXPECT_EQ(wait.ParseResult(R"("a\"b")"), R"(a\"b)");
}

TEST(WaitingForDBLoad, ReadsARecordFromJsonAndNamesThePathWhenItCannot) {
    WaitingForDBLoad<UserData> users("DB_Users/u1");
    EXPECT_EQ(
        users.ParseResult(R"({"id": "u1", "name": "Ada", "maps": [{"mapId": "m1", "name": "Harbour"}]})")->maps.front(),
        MapListEntry("Harbour", "m1"));
    // Broken JSON in a profile raises JsonError, while a bad map raises MapFormatError, so a
    // caller handling both needs to catch both.
    EXPECT_THROW(users.ParseResult("[1, 2"), engine::JsonError);

    WaitingForDBLoad<LevelMap> maps("MapList/m1");
    EXPECT_EQ(maps.ParseResult(R"({"name": "Harbour", "mapId": "m1"})")->name, "Harbour");
    try {
        (void)maps.ParseResult(R"({"name": 7})");
        ADD_FAILURE() << "a number is no name";
    } catch (const MapFormatError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("MapList/m1"));
    }
}

TEST(TimeDataUtil, LeaderboardPathsFollowTheStoreOrTheMapIdOffline) {
    LevelMap offline;
    offline.mapId = "m7";
    EXPECT_EQ(TimeDataUtil::GetPath(offline), "OfflineMaps/m7/");
    EXPECT_EQ(TimeDataUtil::GetDBRankPath(offline), "Leaderboard/Map/OfflineMaps/m7/Top/Ranks/");
    EXPECT_EQ(TimeDataUtil::GetDBSharedReplayPath(offline), "Leaderboard/Map/OfflineMaps/m7/Top/SharedReplays/");

    // Keeps the map id, which shows that a database path takes precedence over it.
    LevelMap stored = offline;
    stored.DatabasePath = "MapList/m7";
    EXPECT_EQ(TimeDataUtil::GetDBRankPath(stored), "Leaderboard/Map/MapList/m7/Top/Ranks/");
    // An empty path is no place in the store.
    stored.DatabasePath = "";
    // Falls back to the map id; otherwise the path would begin with a bare slash.
    EXPECT_EQ(TimeDataUtil::GetPath(stored), "OfflineMaps/m7/");
}

} // namespace
} // namespace Marblo
