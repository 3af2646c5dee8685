#pragma once

#include <string>

namespace Marblo {

struct LevelMap;

namespace Utilities {
/// Where the best times of a map and the replays shared with them are kept.
struct TimeDataUtil {
    static constexpr int Max_Rank_Records = 5;
    static constexpr const char* Storage_Replay_Root_Folder = "Replay/";
    static constexpr const char* Database_Ranks_Postfix = "Top/Ranks/";
    static constexpr const char* Database_Replays_Postfix = "Top/SharedReplays/";
    static constexpr const char* Database_Property_Time = "score";
    static constexpr const char* Database_Property_Name = "name";
    static constexpr const char* Database_Property_ReplayPath = "replayPath";
    static constexpr const char* Database_Property_IsShared = "isShared";
    static constexpr const char* kLeaderboardRoot = "Leaderboard/Map/";
    static constexpr const char* kOfflineMapsRoot = "OfflineMaps/";

    /// What an upload of one time needs to know.
    struct UploadConfig {
        std::string key;
        std::string storagePath;
        std::string dbRankPath;
        std::string dbSharedReplayPath;
        bool shareReplay = false;
    };

    /// The map's place in the map store, or "OfflineMaps/" and its id for a map that has none; ends with "/".
    static std::string GetPath(const LevelMap& map);
    static std::string GetDBRankPath(const LevelMap& map);
    static std::string GetDBSharedReplayPath(const LevelMap& map);
};
} // namespace Utilities
using Utilities::TimeDataUtil;

} // namespace Marblo
