#include "bench/frame_bench.h"
#include "core/navigation/master_manager.h"
#include "drive/commands.h"
#include "drive/percentile.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A new copy of the app, from its start until its first frame is drawn, and until it has quit again: the drive
/// program in the same folder, with its files already read once, as on a warm start.
void warmStartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "vimo-start-bench";
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch / "script") << "frames 1\n";
    const std::string command = "'" + (folder / "vimo-drive").string() + "' --data '" + (scratch / "data").string() +
                                "' < '" + (scratch / "script").string() + "' > /dev/null 2>&1";
    std::system(command.c_str()); // Reads the files into the system's cache.
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("the app did not start");
        times.push_back(millisecondsSince(start));
        state.SetIterationTime(times.back() / 1000);
    }
    std::filesystem::remove_all(scratch);
    state.counters = {{"median_ms", drive::percentile(times, 0.5)}, {"slowest_ms", drive::percentile(times, 1)}};
}
BENCHMARK(warmStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// From the request to the first drawn frame of the next scene, for screens of every kind.
void sceneChange(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    session.timeFrames(30);
    constexpr std::array scenes{"Stats", "Protocols", "CustomTraining", "GymStart", "Golf",
                                "Crop",  "TowerGame", "EggMenu",        "BallMaze", "MainMenu"};
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        for (const char* scene : scenes) {
            const auto start = Clock::now();
            session.open(scene);
            session.timeFrames(1);
            times.push_back(millisecondsSince(start));
        }
        state.SetIterationTime(drive::percentile(times, 0.5) / 1000);
    }
    state.counters = {{"median_ms", drive::percentile(times, 0.5)}, {"slowest_ms", drive::percentile(times, 1)}};
}
BENCHMARK(sceneChange)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// The memory of the process once every scene has been opened and drawn.
void peakMemoryOverEveryScene(benchmark::State& state) {
    bench::resetPeak();
    drive::Session session;
    session.startWithKeys();
    for ([[maybe_unused]] auto _ : state)
        for (const std::string& scene : drive::runCommand(session, "scenes")) {
            session.open(scene);
            session.timeFrames(5);
        }
    state.counters = {{"peak_mb", bench::peakMegabytes()}};
    // The two-player games switch the app into two-player mode, which a new process would start without; the
    // benchmarks after this one share the process and start the app again in it.
    core::MasterManager::TwoPlayerModeEnabled = false;
}
BENCHMARK(peakMemoryOverEveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
