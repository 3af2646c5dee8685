/*
 * Turns a game's JSON data file into a MotionGameData and finds the end points of bounds in the
 * scene. loadMotionGame loads the document and leaves the rest to readMotionGame, which passes the
 * struct defaults as fallbacks and throws a JsonError when required content is absent. Level
 * totals are read as they stand in the file; computeTotals is a separate step that overwrites all
 * but the last.
 */
#include "games/motion/motion_setup.h"

#include "engine/services/json.h"
#include "engine/services/log.h"

#include <fmt/format.h>

namespace games::motion {
namespace {

using engine::Json;

constexpr std::size_t pairChildren = 2;

std::vector<std::string> names(const Json& list, std::string_view resource, std::string_view field) {
    std::vector<std::string> read;
    for (const Json& item : list.items())
        read.push_back(item.text());
    // The error names both the file and the field, so that a bad list can be found from the
    // message alone.
    if (read.empty())
        throw engine::JsonError(fmt::format("{}: {}: needs at least one name", resource, field));
    return read;
}

LevelConfig readLevel(const Json& row) {
    // A default row supplies the fallbacks, so the default values are written down once, in the
    // struct.
    const LevelConfig kept;
    return {.collectablesToPass = row["collectablesToPass"].integer(kept.collectablesToPass),
            .totalCollectablesToPass = row["totalCollectablesToPass"].integer(kept.totalCollectablesToPass),
            .hazardPercent = row["hazardPercent"].number(kept.hazardPercent),
            .replaceCollectableWithHazardPercent =
                row["replaceCollectableWithHazardPercent"].number(kept.replaceCollectableWithHazardPercent),
            .replaceHazardWithCollectablePercent =
                row["replaceHazardWithCollectablePercent"].number(kept.replaceHazardWithCollectablePercent),
            .speedMultiplier = row["speedMultiplier"].number(kept.speedMultiplier)};
}

} // namespace

// Works front to back because each total builds on the one before: rows needing 3, 4 and 5 get
// totals of 3 and 7, and the third keeps its own.
void computeTotals(std::vector<LevelConfig>& levels) {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty table.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        levels[i].totalCollectablesToPass =
            levels[i].collectablesToPass + (i > 0 ? levels[i - 1].totalCollectablesToPass : 0);
}

MotionGameData loadMotionGame(std::string_view resource) {
    return readMotionGame(Json::load(resource), resource);
}

MotionGameData readMotionGame(const engine::Json& file, std::string_view resource) {
    const MotionGameData kept;
    MotionGameData data{.gameName = file["gameName"].text(),
                        .playerHealth = file["playerHealth"].integer(kept.playerHealth),
                        .spawnDensity = file["spawnDensity"].number(kept.spawnDensity),
                        .altCollectableFillAmount = file["altCollectableFillAmount"].integer(0),
                        .altCollectableFillGap = file["altCollectableFillGap"].number(kept.altCollectableFillGap),
                        .collectables = names(file["collectables"], resource, "collectables"),
                        .hazards = names(file["hazards"], resource, "hazards")};
    // Alternative collectables are optional, so unlike the two lists above an empty one is
    // accepted.
    for (const Json& name : file["altCollectables"].itemsOrNone())
        data.altCollectables.push_back(name.text());
    for (const Json& row : file["levels"].items())
        data.levels.push_back(readLevel(row));
    if (data.levels.empty())
        throw engine::JsonError(fmt::format("{}: levels: needs at least one row", resource));
    // Checked after the fallback is applied, so it rejects a zero or negative density given in the
    // file.
    if (data.spawnDensity <= 0)
        throw engine::JsonError(fmt::format("{}: spawnDensity: must be above 0", resource));
    return data;
}

// The order of the children decides which end is which. With any count other than two, both
// handles stay unset and holdsBoth() is false, which users of the pair have to test before they
// read the positions.
void MinMaxTransformPair::onCreate() {
    if (object().childCount() != pairChildren) {
        // The warning gives the path from the grandparent down, with an empty name for a level
        // that does not exist near the top of the scene.
        const engine::Object* parent = object().parent();
        const engine::Object* grandparent = parent ? parent->parent() : nullptr;
        engine::log::warning(fmt::format("{}.{}.{} has {} children!", grandparent ? grandparent->name : "",
                                         parent ? parent->name : "", object().name, object().childCount()));
        return;
    }
    Min = object().child(0);
    Max = object().child(1);
}

} // namespace games::motion
