/*
 * Sets up an engine with test services and gives tests short ways to create objects, load scenes
 * and let time pass. The members provide resources, clock, device and accelerometer before the
 * constructor body adds the rest and then the systems. Time passes only by running frames, so a
 * test decides how far it goes.
 */
#include "support/engine_test.h"

#include "engine/audio/audio.h"
#include "engine/services/analytics.h"
#include "engine/services/settings.h"
#include "engine/services/storage.h"
#include "engine/services/text_entry.h"
#include "engine/services/text_style.h"
#include "engine/systems.h"
#include "platform/audio/silent_output.h"
#include "platform/cloud/cloud_client.h"
#include "platform/services/qt_locale.h"

#include <cmath>

namespace testing_support {
namespace {

/// Every byte is half as wide as the font is high.
class EvenMetrics : public engine::TextMetrics {
public:
    // Ten bytes at size 20 are 100 wide; wrapped at 40 they take ceil(2.5) = 3 lines, each counted
    // as a third of the width. The minimum of one line keeps empty text from dividing by zero.
    engine::Vec2 measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
        const float width = static_cast<float>(text.size()) * style.size / 2;
        const float lines = wrapWidth > 0 ? std::max(1.0f, std::ceil(width / wrapWidth)) : 1;
        return {width / lines, lines * style.size * lineHeight};
    }
};

} // namespace

EngineTest::EngineTest() {
    app.services.provide<engine::Storage>(userFolder.path());
    app.services.provide<engine::Settings>();
    app.services.provide<engine::Locale, platform::QtLocale>("en_US");
    app.services.provide<engine::Analytics>();
    app.services.provide<engine::Cloud, platform::CloudClient>(
        platform::CloudOptions{.folder = userFolder.path(), .lockstep = true});
    auto& audio = app.services.provide<engine::Audio>(std::make_unique<platform::SilentOutput>(resources));
    // The callback writes into this fixture; sounds is declared before the engine and so outlives
    // it.
    audio.clipStarted.add([this](const std::string& clip) { sounds.push_back(clip); });
    app.services.provide<engine::TextEntry>();
    app.services.provide<engine::TextMetrics, EvenMetrics>();
    engine::provideSystems(app, 1);
}

engine::Object& EngineTest::create(std::string name, engine::Vec3 position) {
    return engine::activeScene().create(std::move(name), position);
}

void EngineTest::load(engine::Scenes::Builder builder, const std::string& name) {
    app.scenes.add(name, std::move(builder));
    app.scenes.load(name);
    // Loading takes effect in a frame, so one runs before the test goes on.
    runFrames();
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        app.runFrame();
}

void EngineTest::runSeconds(double seconds) {
    // Rounds because products can fall just short: at 100 frames a second, 0.29 s gives 28.999…,
    // which truncation would make 28.
    runFrames(static_cast<int>(std::lround(seconds * engine::Time::framesPerSecond)));
}

} // namespace testing_support
