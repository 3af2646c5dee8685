#include "bench/frame_bench.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

namespace {

/// The figures are for software OpenGL on four threads, unless the environment says otherwise.
[[maybe_unused]] const int threadsChosen = setenv("LP_NUM_THREADS", "4", 0);

/// A line of the kernel's account of this process, such as "VmRSS:", in megabytes.
double statusMegabytes(std::string_view field) {
    constexpr double kilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / kilobytesPerMegabyte;
    return 0;
}

} // namespace

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

void resetPeak() {
    constexpr char resetsThePeak[] = "5"; // The kernel's code for it, in the process's clear_refs.
    std::ofstream("/proc/self/clear_refs") << resetsThePeak;
}

void measureFrames(benchmark::State& state, drive::Session& session, int frames) {
    constexpr int warmUpFrames = 20;
    for ([[maybe_unused]] auto _ : state) {
        try {
            session.timeFrames(warmUpFrames);
            const drive::FrameTimes times = session.timeFrames(frames);
            state.SetIterationTime(times.frameMedian / 1000);
            state.counters = {{"logic_p50", times.logicMedian},
                              {"logic_p99", times.logicP99},
                              {"frame_p50", times.frameMedian},
                              {"frame_p99", times.frameP99}};
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
}

} // namespace bench
