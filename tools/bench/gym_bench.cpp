#include "bench/frame_bench.h"

namespace {

/// The screens of a workout, each with what a workout leaves running: its timers, the watcher and the clock.
void gymScreen(benchmark::State& state, const char* scene) {
    drive::Session session;
    session.startWithKeys();
    session.tap("Gym workout");
    session.tap("Start workout");
    if (std::string_view(scene) != "GymModeBroker")
        session.untilScene(scene);
    bench::measureFrames(state, session, std::string_view(scene) == "GymModeBroker" ? 120 : 600);
}

void gymBrokerCounting(benchmark::State& state) {
    gymScreen(state, "GymModeBroker");
}
VIMO_FRAME_BENCHMARK(gymBrokerCounting);

void gymTrainingSession(benchmark::State& state) {
    gymScreen(state, "TrainingGame");
}
VIMO_FRAME_BENCHMARK(gymTrainingSession);

void gymScoreScreen(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    session.open("GymScoreScreen");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(gymScoreScreen);

} // namespace
