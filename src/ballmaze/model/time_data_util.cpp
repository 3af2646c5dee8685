/*
 * Joins path pieces that each end in "/": offline map "m1" has its ranks under
 * "Leaderboard/Map/OfflineMaps/m1/Top/Ranks/".
 */
#include "ballmaze/model/time_data_util.h"

#include "ballmaze/model/level_map.h"

namespace Marblo {

std::string TimeDataUtil::GetPath(const LevelMap& map) {
    // A path that is set but empty counts as none.
    return map.DatabasePath && !map.DatabasePath->empty() ? *map.DatabasePath + "/"
                                                          : kOfflineMapsRoot + map.mapId + "/";
}

std::string TimeDataUtil::GetDBRankPath(const LevelMap& map) {
    return kLeaderboardRoot + GetPath(map) + Database_Ranks_Postfix;
}

std::string TimeDataUtil::GetDBSharedReplayPath(const LevelMap& map) {
    return kLeaderboardRoot + GetPath(map) + Database_Replays_Postfix;
}

} // namespace Marblo
