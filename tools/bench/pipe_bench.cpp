#include "accounts/local/login_helper.h"
#include "bench/frame_bench.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/pipe/avatar.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace {

/// Signed in, so that a best score enters the table without the name dialog that stops time.
void openPipe(drive::Session& session) {
    session.startWithKeys();
    accounts::LoginHelper::currentUser.emplace("BENCH", 1, engine::DateTime());
    session.open("Pipe");
    session.passTutorial();
    session.wait(5.5);
}

/// In flight, with new pieces built along the way: the craft touches nothing, so it flies on.
void pipeFlight(benchmark::State& state) {
    drive::Session session;
    openPipe(session);
    engine::find<games::pipe::Avatar>()->object().require<engine::Collider3D>().setEnabled(false);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(pipeFlight);

/// Twenty minutes of flights, crashes and countdowns: what is alive at the end is what was alive after the first.
void pipeTwentyMinutes(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        drive::Session session;
        openPipe(session);
        session.wait(60);
        const auto objectsAfterAMinute = static_cast<double>(engine::allObjects(engine::Search::Everything).size());
        const double memoryAfterAMinute = bench::residentMegabytes() * 1024;
        // The count swings with the items in the tube and the puffs in the air, so compare the peaks of each half.
        double peakFirstHalf = 0, peakSecondHalf = 0;
        for (int minute = 2; minute <= 20; ++minute) {
            session.wait(60);
            const auto objects = static_cast<double>(engine::allObjects(engine::Search::Everything).size());
            double& peak = minute <= 10 ? peakFirstHalf : peakSecondHalf;
            peak = std::max(peak, objects);
        }
        state.counters = {{"objects_peak_2_10min", peakFirstHalf},
                          {"objects_peak_11_20min", peakSecondHalf},
                          {"objects_1min", objectsAfterAMinute},
                          {"objects_20min", static_cast<double>(engine::allObjects(engine::Search::Everything).size())},
                          {"rss_kb_1min", memoryAfterAMinute},
                          {"rss_kb_20min", bench::residentMegabytes() * 1024},
                          {"time_scale", engine::time().scale()},
                          {"last_score", engine::settings().getInt("InfiPipeScore")}};
    }
}
BENCHMARK(pipeTwentyMinutes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
