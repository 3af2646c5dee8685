#include "bench/frame_bench.h"
#include "drive/scripted_player.h"
#include "games/tower/tower_game_manager.h"

namespace {

/// The tower while a player sweeps from side to side, so that the floors fall past, are made and are scored.
void towerGame(benchmark::State& state) {
    drive::Session session;
    session.startWithBoard();
    games::TowerGameManager::seenTutorialDialog = true;
    session.open("TowerGame");
    int frame = 0;
    constexpr int sweepFrames = 50;
    const drive::ScriptedPlayer player(session, [&frame] {
        return engine::Vec2{(++frame / sweepFrames) % 2 == 0 ? 1.0f : -1.0f, 0};
    });
    bench::measureFrames(state, session, 480);
}
VIMO_FRAME_BENCHMARK(towerGame);

void towerMenu(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    session.open("TowerMenu");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(towerMenu);

} // namespace
