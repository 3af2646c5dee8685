/*
 * Links the stored list to the rows on the screen: the length of scoresTimeArray decides how many
 * ranks exist.
 */
#include "games/scores/points_table.h"

#include "engine/services/locale.h"
#include "engine/services/number_text.h"

namespace games {

Ranking<float> PointsTable::ranking() const {
    return {highScorePrefPoints, highScorePrefName, static_cast<int>(scoresTimeArray.size())};
}

void PointsTable::fillRows(const TextColumn& names) const {
    const Ranking<float> list = ranking();
    for (int rank = 1; rank <= list.ranks; ++rank) {
        scoresTimeArray[rank - 1]->text = engine::locale().localized(engine::floatText(list.scoreAt(rank)));
        // Rank 1 sits at index 0. A names column shorter than the points column makes at() throw.
        names.at(rank - 1)->text = list.nameAt(rank, "<NAME>");
    }
}

} // namespace games
