#include "bench/frame_bench.h"
#include "drive/scripted_player.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"

#include <cmath>
#include <fstream>
#include <unistd.h>

namespace {

/// Leans from one side to the other every couple of seconds, as a player who reaps both lanes does.
engine::Vec2 weaving() {
    constexpr float lean = 0.21f, turnsASecond = 0.25f;
    return {std::sin(static_cast<float>(engine::time().now()) * 2 * 3.14159f * turnsASecond) > 0 ? lean : -lean, 0};
}

/// Free ride on hard, from the carousel's game on.
void rideHard(drive::Session& session) {
    session.startWithBoard();
    engine::settings().setInt("Settings_gameDifficultyLevel", 2);
    session.open("Crop");
    session.passTutorial();
    session.tap("CropFreeRide");
}

double trianglesInView() {
    double triangles = 0;
    for (const engine::MeshView* view : engine::findAll<engine::MeshView>())
        if (view->enabled() && view->visible() && view->mesh)
            triangles += static_cast<double>(view->mesh->indices.size() / 3);
    return triangles;
}

void cropHardFreeRide(benchmark::State& state) {
    drive::Session session;
    rideHard(session);
    const drive::ScriptedPlayer player(session, weaving, drive::slowPlayer);
    session.wait(30);
    bench::measureFrames(state, session);
    state.counters["triangles"] = trianglesInView();
}
VIMO_FRAME_BENCHMARK(cropHardFreeRide);

/// Twenty minutes of free ride, in simulated time: what is planted must also go, in objects and in memory.
void cropTwentyMinutesOfFreeRide(benchmark::State& state) {
    constexpr double warmUp = 60, ride = 20 * 60;
    for ([[maybe_unused]] auto _ : state) {
        drive::Session session;
        rideHard(session);
        const drive::ScriptedPlayer player(session, weaving, drive::slowPlayer);
        session.wait(warmUp);
        const auto objectsBefore = static_cast<double>(engine::allObjects(engine::Search::Everything).size());
        const double memoryBefore = bench::residentMegabytes();
        session.wait(ride);
        state.counters = {{"objects_start", objectsBefore},
                          {"objects_end", static_cast<double>(engine::allObjects(engine::Search::Everything).size())},
                          {"rss_mb_start", memoryBefore},
                          {"rss_mb_end", bench::residentMegabytes()}};
    }
}
BENCHMARK(cropTwentyMinutesOfFreeRide)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
