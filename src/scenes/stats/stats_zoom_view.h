#pragma once

#include "records/stats/stats_zoom.h"
#include "scenes/kit/kit.h"

namespace scenes {

/// The zoom view over the whole screen, hidden at first: the tests of one level and kind, and the dashboard of the one
/// picked, with its export.
records::StatsOneDifficultyZoom& statsZoomView(engine::Object& screen, records::StatisticsB& statistics);

} // namespace scenes
