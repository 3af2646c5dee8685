#pragma once

#include "engine/ui/text.h"
#include "games/scores/ranking.h"

namespace games {

using TextColumn = std::vector<engine::Handle<engine::Text>>; ///< In rank order.

/// What the tower's and the pipe game's tables share: points with a name, one rank for each row on the screen.
class PointsTable {
public:
    std::string highScorePrefPoints, highScorePrefName; ///< Key prefixes.
    TextColumn scoresTimeArray;

    /// The rank from 1, or `noRank`.
    int isHighScore(float points) const { return ranking().rankOf(points); }

protected:
    Ranking<float> ranking() const;
    void fillRows(const TextColumn& names) const;
};

} // namespace games
