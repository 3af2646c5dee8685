/*
 * Measures the lane runner in two ways: its frames in mid-play, and its object count and memory
 * over a long stretch of play. Both start through the same helper, which marks the tutorial as
 * seen before it opens the scene.
 */
#include "bench/frame_bench.h"
#include "engine/scene/scene.h"
#include "games/runner/tetro_player_controller.h"
#include "scenes/runner/runner_scenes.h"

#include <fstream>
#include <unistd.h>

namespace {

void openRunner(drive::Session& session) {
    session.startWithKeys();
    scenes::laneRunnerTutorialSeen = true;
    session.open("LaneRunner");
}

/// Mid-play, with obstacles and coins on their way.
void laneRunner(benchmark::State& state) {
    drive::Session session;
    openRunner(session);
    session.wait(5);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(laneRunner);

/// Twenty minutes of runs, one after another: what lives and what is held should stay level.
void laneRunnerTwentyMinutes(benchmark::State& state) {
    constexpr double minute = 60, minutes = 20, look = 5;
    drive::Session session;
    openRunner(session);
    // Plays in slices of five seconds, 12 to a minute, and looks for the end of a run after each.
    // A run that ends within a slice is therefore restarted when that slice is over.
    const auto playFor = [&](double seconds) {
        for (double played = 0; played < seconds; played += look) {
            session.wait(look);
            if (session.shows("Play again"))
                session.tap("PlayAgain");
        }
    };
    for ([[maybe_unused]] auto _ : state) {
        playFor(minute);
        const auto objectsAtFirst = static_cast<double>(engine::allObjects(engine::Search::Everything).size());
        const double memoryAtFirst = bench::residentMegabytes();
        // The first minute gave the baseline; these 19 bring the total to 20.
        playFor((minutes - 1) * minute);
        state.counters = {{"objects_first", objectsAtFirst},
                          {"objects_last", static_cast<double>(engine::allObjects(engine::Search::Everything).size())},
                          {"rss_mb_first", memoryAtFirst},
                          {"rss_mb_last", bench::residentMegabytes()}};
    }
}
// One iteration only, as the session outlives the loop and a second would begin with a game
// already twenty minutes old.
BENCHMARK(laneRunnerTwentyMinutes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
