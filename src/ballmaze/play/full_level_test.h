#pragma once

#include "ballmaze/model/level_map.h"
#include "ballmaze/play/performance_profiler.h"
#include "ballmaze/shell/state_manager.h"

#include <string>
#include <vector>

namespace Marblo {

namespace States {
/// The hidden benchmark: plays every built-in level that has a replay, one after the other and unattended, driven by
/// its replay, and logs the frame times of each.
class FullLevelTest : public BaseState {
public:
    static constexpr int kWarmUpFrames = 60; ///< Frames after a level's start that are not measured.
    static constexpr const char* kNoTests = "No tests found.";
    static constexpr const char* kTestsCompleted = "Tests completed.";

    int nextLevelIndex = -1;
    LevelDirectory levelDir;
    engine::Handle<PerformanceProfiler> profiler;
    engine::Handle<engine::Object> profilerObj; ///< Stays for the rest of the scene.
    std::vector<PerformanceProfiler::PerformanceData> performanceData;

    void Initialize() override;
    /// Comes when the level's play state pops at the goal.
    void Resume(const ExitResult& results) override;
    /// However the benchmark ends, the next ball obeys the player again.
    ExitResult Cleanup() override;

    /// Starts the next level that names a replay which reads; false when none is left. A level whose replay or map
    /// cannot be read is skipped with an error line.
    bool StartNextLevel();
    std::string GenerateLevelReport(const PerformanceProfiler::PerformanceData& data) const;
    std::string GenerateFullReport() const;

private:
    bool startLevel(const PremadeLevelEntry& entry);
};
} // namespace States
using States::FullLevelTest;

namespace States {
/// Plays one named map in the benchmark's unattended mode, then quits the app.
class TestLoop : public BaseState {
public:
    /// 1-based.
    explicit TestLoop(int scenarioNumber) : scenario(scenarioNumber) {}

    const int scenario;

    /// A scenario out of range, or a map that cannot be read, is logged and quits at once.
    void Initialize() override;
    void Resume(const ExitResult& results) override;
};
} // namespace States
using States::TestLoop;

/// A number as the reports write it: the shortest text that reads back as the same float.
std::string reportNumber(float value);

} // namespace Marblo
