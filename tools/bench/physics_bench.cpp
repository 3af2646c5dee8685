/*
 * Times one engine step with 1,000 colliders and a single body, through one template that runs for
 * the 2D and the 3D physics types.
 */
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/engine.h"
#include "engine/systems.h"

#include <benchmark/benchmark.h>

namespace {

template <class Body, class Collider>
void stepOf1000RestingColliders(benchmark::State& state) {
    engine::Engine app;
    engine::provideSystems(app, 1);
    // Tiles fill x = 0 to 999 at y = 0 without a body; the crate at (500, 1) has one.
    for (int i = 0; i < 1000; ++i)
        engine::activeScene().create("Tile", {i, 0, 0}).add<Collider>();
    engine::Object& crate = engine::activeScene().create("Crate", {500, 1, 0});
    crate.add<Collider>();
    crate.add<Body>();
    for ([[maybe_unused]] auto _ : state)
        app.runFrame(engine::Time::step);
}
BENCHMARK(stepOf1000RestingColliders<engine::Body2D, engine::Collider2D>)->Unit(benchmark::kMillisecond);
BENCHMARK(stepOf1000RestingColliders<engine::Body3D, engine::Collider3D>)->Unit(benchmark::kMillisecond);

} // namespace
