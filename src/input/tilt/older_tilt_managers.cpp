/*
 * Turns each player's tilt source into a cut, the tilt measured from `fixCenter` in units of full
 * tilt, which the filters of `OlderFilters` then smooth. `getXYvector` picks the source anew on
 * each call, and `getXYboardCut` scales the reading and takes off the centre. The filter state is
 * static, so results depend on how often a filter is called as well as on the tilt.
 */
#include "input/tilt/older_tilt_managers.h"

#include "core/log/manager_script.h"
#include "core/stored_setting_keys.h"
#include "core/utilities/math_utils.h"
#include "engine/services/accelerometer.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "input/board/device_list_script.h"
#include "input/tilt/sensor_noise_filters.h"

#include <deque>

namespace input {
namespace {

using core::ManagerScript;
using engine::Vec2;

/// The source's reading when the board's rim touches the floor.
constexpr float playerOneFullTilt = 0.27f;
constexpr float playerTwoFullTilt = 0.23f;
// Applied before `playerTwoFullTilt`: the counts first become a share of this reach, and the board
// cut then scales that share.
constexpr float playerTwoFullCounts = 3900;
constexpr int defaultLowestN = 3;

Vec2 toUnitRange(Vec2 value, Vec2 min, Vec2 max) {
    return {core::MyMathf::Remap(value.x, min.x, max.x, -1, 1), core::MyMathf::Remap(value.y, min.y, max.y, -1, 1)};
}

Vec2 toUnitRange(Vec2 value, float reach) {
    return toUnitRange(value, Vec2(-reach), Vec2(reach));
}

void logQueue(const std::deque<Vec2>& queue) {
    if (!ManagerScript::logging())
        return;
    std::string line = "fifoReads:";
    for (const Vec2& entry : queue)
        line += fmt::format(" ({:.2f}, {:.2f})", entry.x, entry.y);
    ManagerScript::logcat(line);
}

} // namespace

Vec2 AccelManagerDeprecated::getXYvector(const Board&) {
    ManagerScript::checkForKeyBoardActivation();
    if (ManagerScript::useKeyBoard)
        return engine::input().keyAxes();
    return ManagerScript::useAccelerometer ? Vec2(engine::accelerometer().acceleration()) : Vec2{};
}

Vec2 AccelManagerDeprecated::getXYboardCut() {
    // The centre comes off after the division, so it is in units of full tilt: a reading of 0.135
    // is 0.5, and a centre of 0.1 leaves 0.4. Clamping last keeps the shifted value within length
    // 1 too.
    return engine::clampLength(getXYvector(DeviceListScript::myVimoDevice) / playerOneFullTilt - fixCenter, 1);
}

Vec2 AccelManagerDeprecated::getXYSpecialCut(float minX, float maxX, float minY, float maxY) {
    const Vec2 source = getXYvector(DeviceListScript::myVimoDevice);
    return engine::clampLength(toUnitRange(source, {minX, minY}, {maxX, maxY}) - fixCenter, 1);
}

Vec2 AccelManagerDeprecated::getXYCurrentSpecialCut() {
    return getXYSpecialCut(currentMin_, currentMax_, currentMin_, currentMax_);
}

void AccelManagerDeprecated::setRemapVals(float min, float max) {
    currentMin_ = min;
    currentMax_ = max;
    ManagerScript::logcat("set remap min: {} max: {}", min, max);
}

Vec2 AccelManagerDeprecated::getLinearLocation(Vec2 location) {
    // Flattens the response near the centre and leaves full tilt alone. Length 1 has a gain of 1 /
    // 0.27 and stays 1; length 0.5 has 1 / 0.635 and becomes about 0.21.
    const float gain = 1 / (playerOneFullTilt + (1 - glm::length(location)) * (1 - playerOneFullTilt));
    return engine::clampLength(location * playerOneFullTilt * gain, 1);
}

Vec2 AccelManagerDeprecated::lowestFilter() {
    // Read on the first call only, so a changed setting does not resize the queue during the run.
    static const int length = engine::settings().getInt(core::StoredSettingKeys::PREF_LOWEST_N, defaultLowestN);
    static std::deque<Vec2> fifoReads;
    fifoReads.push_back(getXYboardCut());
    if (std::ssize(fifoReads) > length)
        fifoReads.pop_front();
    logQueue(fifoReads);
    // Longer than any board cut, which is clamped to length 1, so the first entry replaces it.
    // Among equals the oldest wins.
    Vec2 lowest{1, 1};
    for (const Vec2& entry : fifoReads)
        if (glm::length(entry) < glm::length(lowest))
            lowest = entry;
    return lowest;
}

float AccelManagerDeprecated::emaFactor() {
    static float factor = 0;
    // A positive factor is kept for the run; until there is one, each call asks the settings
    // again.
    if (factor <= 0)
        factor = storedSmoothingFactor();
    return factor;
}

Vec2 AccelManagerPlayer2Deprecated::getXYvector(const Board& device) {
    ManagerScript::checkForKeyBoardActivation();
    if (ManagerScript::useKeyBoard)
        return {engine::input().axis("Mouse X"), engine::input().axis("Mouse Y")};
    return device ? toUnitRange({device->xyz.y, -device->xyz.x}, playerTwoFullCounts) : Vec2{};
}

Vec2 AccelManagerPlayer2Deprecated::getXYboardCut() {
    return toUnitRange(getXYvector(DeviceListScript::playerTwo), playerTwoFullTilt) - fixCenter;
}

} // namespace input
