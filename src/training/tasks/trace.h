#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace training {

/// One sample of the ball's trace.
struct xyTimeStamp {
    float timestamp = 0; ///< Seconds since the task clock started.
    float x = 0, y = 0;  ///< The smoothed tilt ratio.
};

using Trace = std::vector<xyTimeStamp>;

/// A trace as text, such as "00:500,0.5,-0.25|01:50,0,1|": seconds, milliseconds, x and y. The database stores this
/// form, so it must not change, although it drops whole minutes.
struct BasicFunctions {
    static constexpr std::size_t shortestRecord = 8; ///< Characters; readers pass over anything shorter.

    static std::string xyTimesToString(const Trace& samples);
    /// The points (time, x) or (time, y) of every `jumps`-th record. One that does not parse is logged and left out.
    static std::vector<engine::Vec2> xyTimesStringToVector2(std::string_view text, bool xAxis, int jumps);
    /// The same from samples, short of the last `jumps` of them.
    static std::vector<engine::Vec2> xyTimesToVector2(const Trace& samples, bool xAxis, int jumps);

    /// Views of the text between its bars; the closing bar leaves an empty last one.
    static std::vector<std::string_view> splitRecords(std::string_view text);
};

} // namespace training
