/*
 * Measures the frames of three scenes that differ only in the name passed to a shared helper,
 * which starts a session of its own with keys and opens the scene.
 */
#include "bench/frame_bench.h"

namespace {

void toyScene(benchmark::State& state, const char* scene) {
    drive::Session session;
    session.startWithKeys();
    session.open(scene);
    bench::measureFrames(state, session);
}

void practiceScreen(benchmark::State& state) {
    toyScene(state, "Practice");
}
VIMO_FRAME_BENCHMARK(practiceScreen);

void toyPlayground(benchmark::State& state) {
    toyScene(state, "VoraruzUzuzaz");
}
VIMO_FRAME_BENCHMARK(toyPlayground);

void welcomeScreen(benchmark::State& state) {
    toyScene(state, "MainScreen");
}
VIMO_FRAME_BENCHMARK(welcomeScreen);

} // namespace
