#include "ballmaze/menus/license_dialog.h"
#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "bench/frame_bench.h"
#include "drive/commands.h"

#include <chrono>

namespace {

/// The largest built-in level: the last one.
constexpr const char* largestLevel = "Long Way Home";

void openLevelSelect(drive::Session& session) {
    for (const char* line :
         {"open BallMaze", "wait 1", "tap PlayButton", "wait 1", "tap ForwardButton", "tap ForwardButton", "wait 1"})
        drive::runCommand(session, line);
}

/// Play on the largest level, with the marble rolling under the camera.
void ballMazeLargestLevel(benchmark::State& state) {
    drive::Session session;
    openLevelSelect(session);
    for (const char* line : {"tap Long Way Home", "wait 1", "tap PlayButton", "wait 1", "key Up 0.5"})
        drive::runCommand(session, line);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(ballMazeLargestLevel);

/// The hidden benchmark's last and largest level, played from its shipped replay as the benchmark plays it.
void ballMazeReplayedLevel(benchmark::State& state) {
    using namespace Marblo;
    drive::Session session;
    for (const char* line : {"open BallMaze", "wait 1"})
        drive::runCommand(session, line);
    const LevelDirectory levels = LevelDirectory::FromJson(readTextResource("LevelList"), "LevelList");
    const PremadeLevelEntry& largest = levels.levels.back();
    CommonData::gameWorld->DisposeWorld();
    CommonData::gameWorld->SpawnWorld(LevelMap::FromJson(readTextResource(largest.filename), largest.filename));
    CommonData::currentReplayData = largest.replay;
    CommonData::mainGame->stateManager.PushState(std::make_unique<Gameplay>(Gameplay::GameplayMode::TestLoop));
    drive::runCommand(session, "wait 1");
    bench::measureFrames(state, session);
    CommonData::currentReplayData.clear();
}
VIMO_FRAME_BENCHMARK(ballMazeReplayedLevel);

/// The whole hidden benchmark, opened from the licences, without drawing: the game's own work for every level's replay.
void ballMazeHiddenBenchmarkLogic(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        drive::Session session;
        for (const char* line : {"open BallMaze", "wait 1", "tap LicenseButton"})
            drive::runCommand(session, line);
        for (int tap = 0; tap < Marblo::LicenseDialog::kHiddenPresses; ++tap)
            drive::runCommand(session, "tap HiddenButton");
        const auto began = std::chrono::steady_clock::now();
        drive::runCommand(session, "tap OkayButton");
        drive::runCommand(session, "until text Tests completed.");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(ballMazeHiddenBenchmarkLogic)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// Choosing a level in the list: the world is cleared, the map read and spawned, and its tiles start.
void ballMazePreview(benchmark::State& state) {
    drive::Session session;
    openLevelSelect(session);
    auto& select = dynamic_cast<Marblo::LevelSelect&>(Marblo::CommonData::mainGame->stateManager.CurrentState());
    int largest = 0;
    for (std::size_t i = 0; i < select.levelDir.levels.size(); ++i)
        if (select.levelDir.levels[i].name == largestLevel)
            largest = static_cast<int>(i);
    for ([[maybe_unused]] auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        select.LoadLevel(largest);
        session.runFrames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        select.LoadLevel(0);
        session.runFrames(1);
    }
}
BENCHMARK(ballMazePreview)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
