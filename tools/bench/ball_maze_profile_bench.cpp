#include "bench/frame_bench.h"
#include "drive/commands.h"

namespace {

/// The wait for a shared map over the dimmed world: a turning spinner and a label that changes each second.
void ballMazeLoadingMap(benchmark::State& state) {
    drive::Session session;
    for (const char* line : {"open BallMaze", "wait 1", "profile u1 Ada", "profile shared m1 Harbour Run", "wait 0.1",
                             "tap SharedLevelsButton", "wait 0.5"})
        drive::runCommand(session, line);
    // Five seconds, well inside the ten that the wait lasts.
    constexpr int frames = 300;
    bench::measureFrames(state, session, frames);
}
VIMO_FRAME_BENCHMARK(ballMazeLoadingMap);

} // namespace
