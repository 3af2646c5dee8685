#pragma once

#include "drive/session.h"

#include <benchmark/benchmark.h>

namespace bench {

/// Draws that many frames of the session's current scene, after a few to fill the caches, and reports the median
/// frame as the time, with the percentiles as counters. Register the benchmark with `VIMO_FRAME_BENCHMARK`.
void measureFrames(benchmark::State& state, drive::Session& session, int frames = 600);

/// The memory that the process holds now, and the most that it has held, in megabytes.
double residentMegabytes();
double peakMegabytes();
/// From now on, the peak counts afresh: what benchmarks before reached is not this one's.
void resetPeak();

} // namespace bench

#define VIMO_FRAME_BENCHMARK(function)                                                                                 \
    BENCHMARK(function)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond)
