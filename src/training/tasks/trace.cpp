/*
 * Turns ball traces into their stored text and back, and thins them into points for a curve.
 * Writing joins one record per sample, while reading splits the text at its bars, parses the
 * records it picks and keeps one axis of each. Traces still in memory take a direct route through
 * the same stepping rule and the same point builder, so both sources give points of one shape.
 */
#include "training/tasks/trace.h"

#include "core/log/manager_script.h"
#include "engine/services/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace training {
namespace {

constexpr int millisecondsPerSecond = 1000;
constexpr int secondsPerMinute = 60;

// Rejects a record without a colon before its first comma, or without a second comma. With no
// comma at all, `first + 1` wraps round to 0, the second search fails too and the record is
// refused before any `substr`.
std::optional<xyTimeStamp> parseRecord(std::string_view record) {
    const auto colon = record.find(':');
    const auto first = record.find(',');
    const auto second = record.find(',', first + 1);
    if (colon > first || second == std::string_view::npos)
        return std::nullopt;
    const auto seconds = engine::parseFloat(record.substr(0, colon));
    const auto milliseconds = engine::parseFloat(record.substr(colon + 1, first - colon - 1));
    const auto x = engine::parseFloat(record.substr(first + 1, second - first - 1));
    const auto y = engine::parseFloat(record.substr(second + 1));
    if (!seconds || !milliseconds || !x || !y)
        return std::nullopt;
    return xyTimeStamp{*seconds + *milliseconds / millisecondsPerSecond, *x, *y};
}

engine::Vec2 pointOf(const xyTimeStamp& sample, bool xAxis) {
    return {sample.timestamp, xAxis ? sample.x : sample.y};
}

} // namespace

std::string BasicFunctions::xyTimesToString(const Trace& samples) {
    std::string text;
    for (const xyTimeStamp& sample : samples) {
        // Rounding to whole milliseconds first lets seconds and remainder agree: 61.05 s becomes
        // 61050, written as "01:50". The reader divides that 50 by 1000, so it means 50 ms, not
        // half a second.
        const auto time = std::llround(static_cast<double>(sample.timestamp) * millisecondsPerSecond);
        fmt::format_to(std::back_inserter(text), "{:02}:{:02},{},{}|", time / millisecondsPerSecond % secondsPerMinute,
                       time % millisecondsPerSecond, engine::floatText(sample.x), engine::floatText(sample.y));
    }
    return text;
}

std::vector<engine::Vec2> BasicFunctions::xyTimesStringToVector2(std::string_view text, bool xAxis, int jumps) {
    const auto records = splitRecords(text);
    // A step of at least 1 keeps the loop moving when `jumps` is zero or negative.
    const std::size_t step = std::max(jumps, 1);
    std::vector<engine::Vec2> points;
    // With a step of 1, this bound leaves out just the empty view behind the closing bar.
    for (std::size_t index = 0; index + step < records.size(); index += step) {
        if (records[index].size() < shortestRecord)
            continue;
        if (const auto sample = parseRecord(records[index]))
            points.push_back(pointOf(*sample, xAxis));
        else
            core::ManagerScript::logcatError("Could not parse string. it might be because of a OS localization "
                                             "problem. (italians bug) in xyTimesStringToVector2");
    }
    return points;
}

std::vector<engine::Vec2> BasicFunctions::xyTimesToVector2(const Trace& samples, bool xAxis, int jumps) {
    const std::size_t step = std::max(jumps, 1);
    std::vector<engine::Vec2> points;
    for (std::size_t index = 0; index + step < samples.size(); index += step)
        points.push_back(pointOf(samples[index], xAxis));
    return points;
}

// The views point into the caller's text, which must outlive them. Empty text still gives one
// empty record.
std::vector<std::string_view> BasicFunctions::splitRecords(std::string_view text) {
    std::vector<std::string_view> records;
    for (auto bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|')) {
        records.push_back(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    records.push_back(text);
    return records;
}

} // namespace training
