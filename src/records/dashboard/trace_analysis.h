#pragma once

#include "engine/ui/text.h"
#include "records/dashboard/examine_trace_route.h"

namespace records {

/// Shows how a trace's samples are shared among the quarters of the board's range.
class CalculateQuartersStat : public engine::Component {
public:
    /// Per cent, clockwise from the upper right. All 0 for a trace without points.
    struct QuartersStats {
        float q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    };

    engine::Handle<engine::Text> q1Text, q2Text, q3Text, q4Text;

    static QuartersStats CalculateQuarters(const TracePoints& points);
    void ShowQuartersStats(const TracePoints& points);
};

struct CalculateTaskDistance {
    static constexpr float factor = 10; ///< Distance for a tilt ratio of 1.

    static float CalculateDistance(const TracePoints& points);
};

} // namespace records
