/*
 * Passes the footing switches of the graphs on to the list of tasks.
 */
#include "records/stats/stats_zoom.h"

namespace records {

void StatsOneDifficultyZoom::showGraph(int level, bool dynamic) {
    const auto& shown = statisticsB->getFootingVisibility();
    statsExamine->populateTasksList(level, dynamic, shown[0], shown[1], shown[2]);
}

} // namespace records
