#include "bench/frame_bench.h"
#include "core/navigation/master_manager.h"
#include "drive/percentile.h"
#include "engine/services/time.h"
#include "records/database/sql_helper.h"
#include "training/tasks/task_catalogue.h"
#include "training/tasks/tasks_library.h"

namespace {

using training::TaskList;

/// Mid-task on the training screen, with the circle on its figure-eight route and the ball following the tilt.
void trainingScreenMidTask(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    const auto catalogue = training::TaskCatalogue::load();
    core::MasterManager::gameType = core::MasterManager::GameType::custom;
    training::TasksLibrary::createCustomQueue(TaskList(3, catalogue.find("FigureEight")));
    session.open(core::ScenesStrings::TrainingGame);
    session.untilText("Figure of eight");
    session.wait(12); // Past the voice and the get-ready, into the clock.
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(trainingScreenMidTask);

/// The training screen's first second, while its panels slide and fade in, opened anew for each sample.
void trainingScreenSlidingIn(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    const auto catalogue = training::TaskCatalogue::load();
    core::MasterManager::gameType = core::MasterManager::GameType::custom;
    constexpr int openings = 6, framesOfTheSlide = 45;
    std::vector<double> medians;
    for ([[maybe_unused]] auto _ : state) {
        for (int opening = 0; opening < openings; ++opening) {
            training::TasksLibrary::createCustomQueue(TaskList(3, catalogue.find("FigureEight")));
            session.open(core::ScenesStrings::TrainingGame);
            session.timeFrames(1);
            medians.push_back(session.timeFrames(framesOfTheSlide).frameMedian);
            session.open(core::ScenesStrings::MainMenu);
        }
        state.SetIterationTime(drive::percentile(medians, 0.5) / 1000);
    }
    state.counters = {{"frame_p50", drive::percentile(medians, 0.5)}, {"slowest_p50", drive::percentile(medians, 1)}};
}
BENCHMARK(trainingScreenSlidingIn)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The task editor with a full strip and a list of five, one of them just added.
void taskEditor(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    session.open(core::ScenesStrings::CustomTraining);
    for (const char* task :
         {"Seated balance", "Quiet standing", "Seated side tilt", "Stand with support", "Seated balance"})
        session.tap(task);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(taskEditor);

/// The gentle list, with each place's posture figure drawn.
void gentleList(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    session.open(core::ScenesStrings::CustomTrainingLowFunction);
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(gentleList);

/// Ten tasks of half a minute, each with its whole trace.
void savingATenTaskRun(benchmark::State& state) {
    constexpr int tasks = 10;
    constexpr int samplesPerTask = static_cast<int>(30 / engine::Time::step);
    const drive::Session session;
    if (!records::SQLhelper::registerUser("bench", "1950"))
        return state.SkipWithError("no database");
    const accounts::User user = records::SQLhelper::getUser("bench").value();
    const auto catalogue = training::TaskCatalogue::load();
    TaskList run;
    for (int i = 0; i < tasks; ++i) {
        auto task = catalogue.tasks.at(static_cast<std::size_t>(i + 1))->copy();
        for (int sample = 0; sample < samplesPerTask; ++sample)
            task->xyTimes.push_back({static_cast<float>(sample) * engine::Time::step, 0.123456f, -0.654321f});
        task->finishedScore = 87;
        run.push_back(std::move(task));
    }
    for ([[maybe_unused]] auto _ : state)
        if (!records::SQLhelper::saveRun(user, run))
            return state.SkipWithError("the run was not saved");
}
BENCHMARK(savingATenTaskRun)->Unit(benchmark::kMillisecond);

} // namespace
