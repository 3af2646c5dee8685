#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "bench/frame_bench.h"
#include "drive/commands.h"
#include "engine/graphics/camera.h"
#include "engine/services/input.h"

#include <chrono>

namespace {

using Marblo::CommonData;

/// The largest built-in level, as the last entry of the level list names it.
constexpr const char* largestLevel = "level12";

void openEditor(drive::Session& session) {
    for (const char* line : {"open BallMaze", "wait 1", "profile p1 Ada", "wait 0.1", "tap EditorButton", "wait 1"})
        drive::runCommand(session, line);
}

/// The editor over the largest level, with its palette and grid.
void ballMazeEditor(benchmark::State& state) {
    drive::Session session;
    openEditor(session);
    const Marblo::LevelMap map =
        Marblo::LevelMap::FromJson(Marblo::readTextResource("levels/" + std::string(largestLevel)), largestLevel);
    CommonData::gameWorld->SpawnWorld(map);
    session.wait(1);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(ballMazeEditor);

/// A frame of painting: the held finger moves on to the next cell, and a floor tile is laid there.
void ballMazeEditorPaint(benchmark::State& state) {
    drive::Session session;
    openEditor(session);
    drive::runCommand(session, "tap FloorButton");
    const auto* camera = CommonData::mainCamera->object().getInChildren<engine::Camera>();
    const auto cell = [&](int x, int z) { return engine::Vec2(camera->view().worldToScreen({x, 0, z})); };
    constexpr int rowLength = 12;
    int laid = 0;
    engine::input().post(engine::PointerEvent{engine::PointerEvent::Kind::Down, cell(0, 0)});
    session.runFrames(1);
    for ([[maybe_unused]] auto _ : state) {
        ++laid;
        const engine::Vec2 next = cell(laid % rowLength - rowLength / 2, laid / rowLength % rowLength - rowLength / 2);
        const auto began = std::chrono::steady_clock::now();
        engine::input().post(engine::PointerEvent{engine::PointerEvent::Kind::Move, next});
        session.runFrames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
    }
    state.counters["tiles"] = static_cast<double>(CommonData::gameWorld->worldMap.elements.Count());
    engine::input().post(engine::PointerEvent{engine::PointerEvent::Kind::Up, cell(0, 0)});
    session.runFrames(1);
}
BENCHMARK(ballMazeEditorPaint)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
