/*
 * Runs built-in levels unattended as states on the state manager's stack. FullLevelTest pushes a
 * Gameplay state for a level, gets control back in Resume when that state pops, stores the
 * measurements and starts the next level, until none is left and a dialog takes its place.
 * CommonData::currentReplayData is the shared signal: it is set before each push, and finding it
 * empty in Resume means the run was abandoned. TestLoop does the same for a single map and then
 * quits.
 */
#include "ballmaze/play/full_level_test.h"

#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/play/replay_controller.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/world/game_world.h"
#include "engine/scene/quit.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Marblo {
namespace {

const std::string kRule(35, '-');

/// Reads a built-in map and puts it into the world, in place of what was there.
void spawnBuiltInMap(const std::string& resource) {
    // Parsed before the old world is disposed of, so a map that fails to read leaves that world
    // standing.
    LevelMap map = LevelMap::FromJson(readTextResource(resource), resource);
    // With no database path, TimeDataUtil::GetPath places the map under "OfflineMaps/".
    map.DatabasePath.reset();
    CommonData::gameWorld->DisposeWorld();
    CommonData::gameWorld->SpawnWorld(map);
}

} // namespace

// Only the exponent letter changes: 0.00001 is written 1E-05.
std::string reportNumber(float value) {
    std::string text = fmt::format("{}", value);
    std::ranges::transform(text, text.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return text;
}

void FullLevelTest::Initialize() {
    // One before the first level, as StartNextLevel increments before it looks.
    nextLevelIndex = -1;
    profilerObj = engine::activeScene().create("PerformanceProfiler");
    profiler = profilerObj->add<PerformanceProfiler>();
    profiler->Initialize(kWarmUpFrames);
    try {
        levelDir = LevelDirectory::FromJson(readTextResource(StringConstants::LevelListResource),
                                            StringConstants::LevelListResource);
    } catch (const MapFormatError& error) {
        // levelDir is not assigned in this case; if it is still empty, StartNextLevel finds
        // nothing and the kNoTests dialog follows.
        engine::log::error(error.what());
    }
    if (!StartNextLevel())
        manager->SwapState(std::make_unique<BasicDialog>(kNoTests));
}

bool FullLevelTest::StartNextLevel() {
    CommonData::gameWorld->DisposeWorld();
    const int count = static_cast<int>(levelDir.levels.size());
    // Entries without a replay are passed over: if only index 1 of three names one, the first call
    // starts 1 and the second returns false.
    while (++nextLevelIndex < count) {
        const PremadeLevelEntry& entry = levelDir.levels[static_cast<std::size_t>(nextLevelIndex)];
        if (!entry.replay.empty() && startLevel(entry))
            return true;
    }
    // Pins the index at the end, since another call would otherwise push it one further each time.
    nextLevelIndex = count;
    CommonData::currentReplayData.clear();
    return false;
}

bool FullLevelTest::startLevel(const PremadeLevelEntry& entry) {
    try {
        // Read it here, so that a level whose replay is missing or damaged is skipped rather than played by nobody.
        ReplayController::LoadResource(entry.replay);
        spawnBuiltInMap(entry.filename);
    } catch (const std::exception& error) {
        engine::log::error("The benchmark skips " + entry.name + ": " + error.what());
        // The failure may come after spawning has begun, so whatever is in the world is cleared
        // before the next level is tried.
        CommonData::gameWorld->DisposeWorld();
        return false;
    }
    // Set only once both reads have succeeded, and before the push, because Resume takes an empty
    // value as the sign to stop.
    CommonData::currentReplayData = entry.replay;
    manager->PushState(std::make_unique<Gameplay>(Gameplay::GameplayMode::TestLoop));
    // Starts the measurement afresh, so no frames of the previous level or of loading count
    // towards this one.
    profiler->Initialize(kWarmUpFrames);
    return true;
}

void FullLevelTest::Resume(const ExitResult&) {
    // Play that was left by hand has dropped the replay, and the stack is being cleared below it: the benchmark ends.
    if (CommonData::currentReplayData.empty())
        return;
    profiler->Finish();
    PerformanceProfiler::PerformanceData data = profiler->GetDataSnapshot();
    // Saved before StartNextLevel moves the index on; the report logged afterwards still names the
    // level just finished.
    data.levelIndex = nextLevelIndex;
    performanceData.push_back(data);
    if (StartNextLevel()) {
        engine::log::info(GenerateLevelReport(performanceData.back()));
        return;
    }
    // The last level gets no report of its own in the log, as this one includes it.
    engine::log::info(GenerateFullReport());
    manager->SwapState(std::make_unique<BasicDialog>(kTestsCompleted));
}

ExitResult FullLevelTest::Cleanup() {
    CommonData::currentReplayData.clear();
    return std::nullopt;
}

std::string FullLevelTest::GenerateLevelReport(const PerformanceProfiler::PerformanceData& data) const {
    const auto index = static_cast<std::size_t>(data.levelIndex);
    // A negative levelIndex becomes a huge unsigned value, so it too ends in an empty name instead
    // of a bad access.
    const std::string name = index < levelDir.levels.size() ? levelDir.levels[index].name : std::string();
    return "\nLevel: " + name + "\n" + kRule + "\nfps: " + reportNumber(data.fps) + "\nFrame Time: (" +
           reportNumber(data.minFrameTime) + " - " + reportNumber(data.maxFrameTime) + ")" +
           "\nMean: " + reportNumber(data.meanFrameTime) + "\nMedian: " + reportNumber(data.medianFrameTime) +
           "\nStd Dev: " + reportNumber(data.frameTimeStdDev) + "\nTotal Time: " + reportNumber(data.totalTime) +
           "\nSamples: " + reportNumber(data.totalSamples);
}

std::string FullLevelTest::GenerateFullReport() const {
    std::string report = kRule + "\n" + kRule + "\nperformance results:\n";
    for (const auto& data : performanceData)
        report += "\n" + GenerateLevelReport(data);
    return report + "\n" + kRule + "\n" + kRule;
}

void TestLoop::Initialize() {
    // Scenario 1 is index 0. Scenario 0 wraps to a huge index, but the range check below rejects
    // it before any access.
    const auto index = static_cast<std::size_t>(scenario - 1);
    try {
        // Thrown inside the try so that a bad number takes the same log-and-quit path as an
        // unreadable map.
        if (scenario < 1 || index >= std::size(StringConstants::TestLoopLevel))
            throw MapFormatError(fmt::format("There is no test loop {}", scenario));
        spawnBuiltInMap(StringConstants::TestLoopLevel[index]);
    } catch (const std::exception& error) {
        engine::log::error(error.what());
        engine::quit();
        return;
    }
    manager->PushState(std::make_unique<Gameplay>(Gameplay::GameplayMode::TestLoop));
}

void TestLoop::Resume(const ExitResult&) {
    engine::log::info("Shutting down!");
    engine::quit();
}

} // namespace Marblo
