#include "bench/frame_bench.h"
#include "games/catch/egg_game_manager.h"
#include "games/eggbump/egg_manager.h"

namespace {

/// Mid-play, with things falling and the clock running.
void catchGame(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    games::catcher::EggGameManager::seenTutorialDialog = true;
    session.open("EggGame");
    session.wait(6);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(catchGame);

/// With the bar tipped, so that the ball rolls.
void eggBump(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    games::eggbump::eggManager::seenTutorialDialog = true;
    session.open("IceAdventure");
    session.key(engine::Key::Right, 0.3);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(eggBump);

} // namespace
