#include "bench/frame_bench.h"
#include "core/navigation/master_manager.h"
#include "drive/commands.h"
#include "engine/graphics/world_list.h"

#include <fmt/format.h>

#include <string>

namespace {

/// The slowest scene of a kind, by its median frame.
struct Slowest {
    std::string scene;
    drive::FrameTimes times{};

    void consider(const std::string& name, const drive::FrameTimes& measured) {
        if (scene.empty() || measured.frameMedian > times.frameMedian)
            *this = {name, measured};
    }
    std::string described() const { return fmt::format("{} {:.2f}/{:.2f}", scene, times.frameMedian, times.frameP99); }
};

/// Every scene of the app opened cold, as it first shows, and drawn for a second: the slowest 2D and 3D ones, with the
/// median and the 99th percentile of their frames, and the highest 99th percentile of all.
void framesOfEveryScene(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    constexpr int warmUpFrames = 10, frames = 60;
    Slowest flat, deep;
    double worstP99 = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& scene : drive::runCommand(session, "scenes")) {
            if (scene.starts_with("Gallery")) // The development galleries, which the app does not carry.
                continue;
            session.open(scene);
            session.timeFrames(warmUpFrames);
            const drive::FrameTimes times = session.timeFrames(frames);
            (engine::worldList().empty() ? flat : deep).consider(scene, times);
            worstP99 = std::max(worstP99, times.frameP99);
        }
        state.SetIterationTime(std::max(flat.times.frameMedian, deep.times.frameMedian) / 1000);
    }
    state.SetLabel("2D " + flat.described() + ", 3D " + deep.described());
    state.counters = {{"p99_max", worstP99}};
    // As after the memory run: a new process would start without the two-player mode that some scenes switch on.
    core::MasterManager::TwoPlayerModeEnabled = false;
}
BENCHMARK(framesOfEveryScene)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
