#pragma once

#include "records/stats/statistics_b.h"
#include "records/stats/stats_examine.h"

namespace records {

/// Opens the zoom view on one level and kind of test, for the footings that the graphs show.
class StatsOneDifficultyZoom : public engine::Component {
public:
    engine::Handle<engine::Object> content;
    engine::Handle<StatisticsB> statisticsB;
    engine::Handle<StatsExamine> statsExamine;

    void showHide() { content->setActive(!content->activeSelf()); }
    void showGraphStatic(int level) { showGraph(level, false); }
    void showGraphDynamic(int level) { showGraph(level, true); }

private:
    void showGraph(int level, bool dynamic);
};

/// Shows and hides one part of a screen.
class StatsContentManager : public engine::Component {
public:
    engine::Handle<engine::Object> content;

    void showHideTabsContent() { content->setActive(!content->activeSelf()); }
};

} // namespace records
