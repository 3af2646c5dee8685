#include "bench/frame_bench.h"
#include "core/navigation/master_manager.h"
#include "engine/services/settings.h"

namespace {

/// A course in mid-play, past the tutorial that the first golf of a run shows.
void playCourse(benchmark::State& state, int level, const char* scene) {
    drive::Session session;
    session.startWithKeys();
    engine::settings().setInt("level", level);
    engine::settings().setInt("difficulty", 0);
    session.open(scene);
    session.passTutorial();
    session.key(engine::Key::Right, 1);
    bench::measureFrames(state, session);
}

/// Twelve rings and two switches.
void golfRings(benchmark::State& state) {
    playCourse(state, 17, "Golf");
}
VIMO_FRAME_BENCHMARK(golfRings);

/// Four rings on the move.
void golfMovingRings(benchmark::State& state) {
    playCourse(state, 12, "Golf");
}
VIMO_FRAME_BENCHMARK(golfMovingRings);

/// Two turning crosses, and a second ball.
void golfTwoPlayers(benchmark::State& state) {
    playCourse(state, 7, "Golf2Players");
    // The mode lasts for the run, and would send the next benchmark's start to the two players' menu.
    core::MasterManager::TwoPlayerModeEnabled = false;
}
VIMO_FRAME_BENCHMARK(golfTwoPlayers);

} // namespace
