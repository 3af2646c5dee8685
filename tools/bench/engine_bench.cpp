#include "bench/frame_bench.h"
#include "core/navigation/master_manager.h"
#include "engine/ui/slider.h"

namespace {

void fullMenuScreen(benchmark::State& state) {
    drive::Session session;
    session.open("Gallery");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(fullMenuScreen);

/// The same screen while its slider glides to and fro: the slider, the bar, the ring and the texts beside them change
/// in every frame, and only they are drawn again.
void fullMenuScreenWhileASliderMoves(benchmark::State& state) {
    drive::Session session;
    session.open("Gallery");
    auto* slider = engine::find<engine::Slider>();
    int frame = 0;
    const engine::Subscription sliding = session.beforeFrame.listen([&] {
        constexpr int framesATrip = 120;
        const float share = static_cast<float>(++frame % framesATrip) / framesATrip;
        slider->setValue(slider->minimum + (slider->maximum - slider->minimum) * share);
    });
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(fullMenuScreenWhileASliderMoves);

/// The app's own main menu, as look/menu.png shows it, with no account or user to ask for first.
void mainMenuScreen(benchmark::State& state) {
    core::MasterManager::useCloudAuth = core::MasterManager::forceUserLogin = false;
    drive::Session session;
    session.startWithKeys();
    session.open("MainMenu");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(mainMenuScreen);

void thousandMovingMeshes(benchmark::State& state) {
    drive::Session session;
    session.open("GalleryMeshes");
    bench::measureFrames(state, session);
}
VIMO_FRAME_BENCHMARK(thousandMovingMeshes);

class Drifter : public engine::Component {
public:
    void onUpdate() override {
        object().setLocalPosition(object().localPosition() + engine::axis::right * engine::time().delta());
    }
};

void stepping2000Components(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 2000; ++i)
        engine::activeScene().create("Drifter").add<Drifter>();
    for ([[maybe_unused]] auto _ : state)
        engine.runFrame();
}
BENCHMARK(stepping2000Components)->Unit(benchmark::kMillisecond);

} // namespace
