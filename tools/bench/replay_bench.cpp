/*
 * Times the replay codec in memory, writing and reading apart. Both benchmarks take the same
 * generated replay, built before their timed loops.
 */
#include "ballmaze/model/replay_codec.h"

#include <benchmark/benchmark.h>

namespace {

/// The longest replay the recorder makes: 6000 samples and 6000 changes of steering.
Marblo::ReplayData fullReplay() {
    constexpr int kRecords = 6000;
    Marblo::ReplayData replay;
    replay.mapId = "Long Way Home";
    for (int i = 0; i < kRecords; ++i) {
        const auto f = static_cast<float>(i);
        // Each record differs from the last: i = 2 starts with 6 and has the position (2, 0.5,
        // -2). The four-part value has length one, as 0.36 + 0.64 = 1.
        replay.positionData.push_back({3 * i, {f, 0.5f, -f}, {0, 0.6f, 0, 0.8f}, {1, 0, -1}, {0, f, 0}});
        replay.inputData.push_back({3 * i, {8, f}});
    }
    return replay;
}

void replayWrite(benchmark::State& state) {
    const Marblo::ReplayData replay = fullReplay();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(Marblo::ReplayCodec::Write(replay));
    // Writes once more after the loop, so that counting the bytes is not timed.
    state.counters["bytes"] = static_cast<double>(Marblo::ReplayCodec::Write(replay).size());
}
BENCHMARK(replayWrite)->Unit(benchmark::kMillisecond);

void replayRead(benchmark::State& state) {
    const std::string bytes = Marblo::ReplayCodec::Write(fullReplay());
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(Marblo::ReplayCodec::Read(bytes));
}
BENCHMARK(replayRead)->Unit(benchmark::kMillisecond);

} // namespace
