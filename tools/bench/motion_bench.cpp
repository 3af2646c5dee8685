#include "bench/frame_bench.h"
#include "engine/scene/scene.h"
#include "games/motion/game_manager.h"

#include <fstream>
#include <string>

namespace {

using games::motion::GameManager;

constexpr double twentyMinutes = 20 * 60;

void openGame(drive::Session& session, const std::string& scene) {
    session.startWithBoard();
    GameManager::seenTutorialDialog = true;
    session.open(scene);
    // The bench plays on however often the piece is hit.
    GameManager::Instance->Health = GameManager::unlimitedHealth;
    session.wait(8);
}

/// Mid-play, with rows of pick-ups and hazards on their way and the scenery scrolling.
void motionGame(benchmark::State& state, const std::string& scene) {
    drive::Session session;
    openGame(session, scene);
    bench::measureFrames(state, session);
}
BENCHMARK_CAPTURE(motionGame, River, std::string("MotionRiver"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(motionGame, Sky, std::string("MotionSky"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(motionGame, Snow, std::string("MotionSnow"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Twenty minutes of play, without drawing: the objects and the memory at the start and at the end.
void motionGameTwentyMinutes(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        drive::Session session;
        openGame(session, "MotionRiver");
        const double objectsBefore = static_cast<double>(engine::allObjects(engine::Search::Everything).size());
        const double memoryBefore = bench::residentMegabytes() * 1024;
        session.wait(twentyMinutes);
        state.counters = {{"objects_start", objectsBefore},
                          {"objects_end", static_cast<double>(engine::allObjects(engine::Search::Everything).size())},
                          {"rss_kb_start", memoryBefore},
                          {"rss_kb_end", bench::residentMegabytes() * 1024}};
    }
}
BENCHMARK(motionGameTwentyMinutes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
