/*
 * Benchmarks the statistics screen, its scrolling list and its report on a large stored history,
 * and two screens that need no history. The history is made once per process, on first use, and
 * later sessions open the same folder. Each benchmark starts its own app, and the set-up stays
 * outside the timed part.
 */
#include "accounts/user.h"
#include "bench/frame_bench.h"
#include "drive/commands.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "records/database/sql_helper.h"
#include "records/reports/pdf_generater.h"
#include "records/stats/stats_examine.h"

#include <QTemporaryDir>

#include <chrono>
#include <cmath>

namespace {

using records::SQLhelper;
using Clock = std::chrono::steady_clock;

constexpr int usersTests = 1000;
// The tests of all users together: 1,000 for the measured user and (20,000 - 1,000) / 19 = 1,000
// for each other.
constexpr int allRows = 20'000;
constexpr int otherUsers = 19;
constexpr int testSeconds = 30;
constexpr float sampleSeconds = 0.02f; ///< A physics step, at which the training screen samples.

// The index picks the kind by its parity, then the difficulty and the footing, so the 18
// combinations repeat in turn. Index 7 gives a dynamic test with difficulty 7 / 2 % 3 = 0, footing
// 7 / 6 % 3 = 1 and the score 40 + 49 % 60 = 89. Scores stay within 40 to 99.
training::TaskPtr storedTest(int index, int seconds) {
    auto task = std::make_shared<training::TaskVimo>();
    const bool dynamic = index % 2 == 1;
    task->taskID = dynamic ? training::TaskVimo::dynamicTestId : training::TaskVimo::staticTestId;
    task->taskName = dynamic ? "Dynamic test" : "Static test";
    task->Difficulty = static_cast<training::TaskVimo::taskDifficulty>(index / 2 % 3);
    task->footing = static_cast<training::TaskVimo::footingOptions>(index / 6 % 3);
    task->finishedScore = static_cast<float>(40 + index * 7 % 60);
    task->taskFinishd = true;
    // 30 seconds make 1,500 samples, and one second makes 50.
    const auto samples = static_cast<int>(std::ceil(static_cast<float>(seconds) / sampleSeconds));
    for (int sample = 0; sample < samples; ++sample) {
        const float time = static_cast<float>(sample) * sampleSeconds;
        task->xyTimes.push_back({time, 0.4f * std::sin(time + index), 0.3f * std::cos(0.7f * time)});
    }
    return task;
}

/// A data folder with the user's 1,000 half-minute tests among 20,000 rows, made once for all the benchmarks.
const std::filesystem::path& records() {
    // Static, so that the folder lasts until the process ends, when Qt removes it with its
    // contents.
    static QTemporaryDir folder;
    // Runs on the first call only. Its session is local, so it has closed before the caller opens
    // another on the same folder. A failed registration or save ends the filling early, and it is
    // not tried again.
    static const bool made = [] {
        drive::Session session({.dataFolder = folder.path().toStdString()});
        const int othersEach = (allRows - usersTests) / otherUsers;
        // The bound is inclusive: user 0 is Ada, and 1 to 19 are the others.
        for (int user = 0; user <= otherUsers; ++user) {
            const std::string name = user == 0 ? "Ada" : "Other" + std::to_string(user);
            if (!SQLhelper::registerUser(name, "1950"))
                return false;
            training::TaskList tasks;
            // The others' tests last one second, which adds their rows without long traces.
            for (int i = 0; i < (user == 0 ? usersTests : othersEach); ++i)
                tasks.push_back(storedTest(i, user == 0 ? testSeconds : 1));
            if (!SQLhelper::saveRun(*SQLhelper::getUser(name), tasks))
                return false;
        }
        return true;
    }();
    static const std::filesystem::path path = made ? folder.path().toStdString() : "";
    return path;
}

/// The app on those records, with their owner signed in.
struct StatsSession {
    // Initialized before the constructor's body runs, so the records exist by the time Ada is
    // looked up.
    drive::Session session{{.dataFolder = records()}};

    StatsSession() {
        accounts::SignedInUser::currentUser = SQLhelper::getUser("Ada");
        drive::runCommand(session, "open Login");
    }
};

void statsOpens(benchmark::State& state) {
    StatsSession stats;
    for ([[maybe_unused]] auto _ : state) {
        // Leaves the statistics screen before the clock starts, so that each iteration times an
        // opening from the same place.
        drive::runCommand(stats.session, "open Login");
        const auto start = Clock::now();
        // The frame that loads the scene, and the next one, in which it starts.
        drive::runCommand(stats.session, "open Stats");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(statsOpens)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void zoomListScrolls(benchmark::State& state) {
    StatsSession stats;
    drive::runCommand(stats.session, "open Stats");
    drive::runCommand(stats.session, "tap StaticEasy");
    auto* list = engine::find<engine::ScrollView>();
    const auto* examine = engine::find<records::StatsExamine>();
    constexpr float pointsAFrame = 12;
    // Moves the list 12 points before each frame and returns to the top once a step would reach
    // the end: with a range of 100, 84 goes to 96, and 96 goes to 0.
    const engine::Subscription scrolling = stats.session.beforeFrame.listen(
        [list] { list->scrollTo(list->offset() + pointsAFrame >= list->range() ? 0 : list->offset() + pointsAFrame); });
    bench::measureFrames(state, stats.session, 300);
    state.counters["listed"] = static_cast<double>(examine->tasks().size());
}
VIMO_FRAME_BENCHMARK(zoomListScrolls);

/// The empty raw-data screen and the user details with nobody signed in: each a picture, a text and maybe a button.
void emptyScreens(benchmark::State& state) {
    drive::Session session;
    session.startWithKeys();
    // Argument 0 opens the raw data, and 1 the user details.
    session.open(state.range(0) == 0 ? "RawData" : "UserDetails");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(emptyScreens)->Arg(0)->Arg(1);

void overviewReport(benchmark::State& state) {
    StatsSession stats;
    drive::runCommand(stats.session, "open Stats");
    // Found once, before the loop, so the screen must stay open while the reports are made.
    auto* report = engine::find<records::PDFGenerater>();
    for ([[maybe_unused]] auto _ : state)
        report->GenerateoverviewReport();
}
BENCHMARK(overviewReport)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
