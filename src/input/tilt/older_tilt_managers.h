#pragma once

#include "input/board/device_object.h"
#include "input/tilt/older_filters.h"

namespace input {

/// Player one's tilt as it was read before `AccelManagerNew`. No screen uses it, and it does not read the board.
class AccelManagerDeprecated : public OlderFilters<AccelManagerDeprecated> {
public:
    static Vec2 getXYvector(const Board& device);
    static Vec2 getRawAccel() { return {}; }

    static Vec2 getXYboardCut();
    static Vec2 getXYSpecialCut(float minX, float maxX, float minY, float maxY);
    /// The special cut over the range given to `setRemapVals`.
    static Vec2 getXYCurrentSpecialCut();
    static void setRemapVals(float min, float max);

    static Vec2 getLinearLocation(Vec2 location);
    static Vec2 getXYexpmovingAvg2() { return getXYema(getLinearLocation(getXYboardCut())); }

    /// The shortest of the last few board cuts.
    static Vec2 lowestFilter();
    static Vec2 lowPassLowest() { return getXYema(lowestFilter()); }

    static float emaFactor();

private:
    static inline float currentMin_ = -1;
    static inline float currentMax_ = 1;
};

/// The same for player two, whose keys are the pointer's movement.
class AccelManagerPlayer2Deprecated : public OlderFilters<AccelManagerPlayer2Deprecated> {
public:
    static Vec2 getXYvector(const Board& device);
    static Vec2 getXYboardCut();

    static float emaFactor() { return 0.034f; }
};

} // namespace input
