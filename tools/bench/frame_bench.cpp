#include "bench/frame_bench.h"

#include <cstdlib>

namespace bench {

namespace {

/// The figures are for software OpenGL on four threads, unless the environment says otherwise.
[[maybe_unused]] const int threadsChosen = setenv("LP_NUM_THREADS", "4", 0);

} // namespace

void measureFrames(benchmark::State& state, drive::Session& session, int frames) {
    constexpr int warmUpFrames = 20;
    for (auto _ : state) {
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
