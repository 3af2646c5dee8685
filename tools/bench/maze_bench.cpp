/*
 * Measures frame times of the maze in play and of its selection screen, each in its own session;
 * the maze's level and tutorial flag are set before its scene opens.
 */
#include "bench/frame_bench.h"
#include "core/settings/launch_keys.h"
#include "drive/scripted_player.h"
#include "engine/services/settings.h"
#include "games/maze/maze_manager.h"

#include <cmath>

namespace {

/// The largest maze while a player leans round in circles, so that the ball keeps meeting walls.
void mazeGame(benchmark::State& state) {
    drive::Session session;
    session.startWithBoard();
    games::MazeManager::seenTutorial = true;
    engine::settings().setInt(core::LaunchKeys::level, 14);
    session.open("Maze");
    int frame = 0;
    constexpr float turnsPerFrame = 0.02f;
    // Each call turns the lean by 0.02 radians, so a full circle takes about 314 calls. The
    // counter is captured by reference and therefore declared before the player.
    const drive::ScriptedPlayer player(session, [&frame] {
        const float angle = static_cast<float>(++frame) * turnsPerFrame;
        return engine::Vec2{std::cos(angle), std::sin(angle)};
    });
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(mazeGame);

void mazeSelect(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    session.open("MainMazeSelect");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(mazeSelect);

} // namespace
