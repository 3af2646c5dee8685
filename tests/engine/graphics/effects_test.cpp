/*
 * Lets particle emitters and trails run for a set time, then checks their counts and the points
 * they describe to an effect sink. Whole and half seconds are chosen so that the expected numbers
 * can be worked out by hand, with some room for the frame in which a particle is born or dies.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/trail.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Effects = testing_support::EngineTest;

// Collects what an effect would draw: the points of its lines and the centres of its pictures, in
// the order in which it describes them.
std::vector<EffectSink::Point> pointsOf(const Effect& effect) {
    struct Recorder final : EffectSink {
        std::vector<Point> all;
        void line(std::span<const Point> points) override { all.insert(all.end(), points.begin(), points.end()); }
        void picture(std::string_view, const Point& centre, float) override { all.push_back(centre); }
    } recorder;
    effect.describe(recorder);
    return recorder.all;
}

TEST_F(Effects, ARunEmitsItsBurstAndRateThenDiesAwayWithoutTouchingTheGamesNumbers) {
    // A copy of the shared generator. If the emitter drew even one number from the shared one, the
    // next bits of the two would differ at the end.
    Random untouched = engine::random();
    auto& emitter = create().add<ParticleEmitter>();
    emitter.burst = 5;
    emitter.rate = 10.5f;
    emitter.lifetime = {2};
    // The run emits for one second: 5 at once and 10 whole particles from a rate of 10.5. None has
    // reached its 2 s of life yet, so 15 are left, and the last are gone before 3.1 s.
    runSeconds(1.5);
    EXPECT_EQ(emitter.particleCount(), 15u);
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_TRUE(emitter.isPlaying());
    runSeconds(1.6);
    EXPECT_FALSE(emitter.isPlaying());

    emitter.loop = true;
    emitter.rate = 0;
    emitter.play();
    // Looping repeats the burst at 0 s and at 1 s, which makes 10. Stopping ends the emission but
    // leaves those particles to live out their time.
    runSeconds(1.5);
    emitter.stop();
    EXPECT_EQ(emitter.particleCount(), 10u);
    runSeconds(2);
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_EQ(engine::random().bits(), untouched.bits());
}

TEST_F(Effects, ParticlesLeaveAlongTheTurnedConeFallAndFollowOnlyInLocalSpace) {
    for (const bool worldSpace : {true, false}) {
        auto& emitter = create().add<ParticleEmitter>();
        // Turns the cone from up to the right. Gravity is not turned with it.
        emitter.object().setLocalAngle(-90);
        emitter.worldSpace = worldSpace;
        emitter.shape = ParticleEmitter::Shape::Cone;
        emitter.spread = 0;
        emitter.speed = {3};
        emitter.lifetime = {5};
        emitter.gravity = {0, -2, 0};
        emitter.emit(1);
        runSeconds(1);
        // After 1 s the particle is 3 to the right and has fallen by half of 2, so 1. Moving the
        // emitter by 10 now carries it along to 13 only in local space.
        emitter.object().move({10, 0, 0});
        EXPECT_LT(glm::distance(pointsOf(emitter).at(0).position, {worldSpace ? 3 : 13, -1, 0}), 0.1f);
    }
}

TEST_F(Effects, ATrailReachesBackByItsLifetimeAndVanishesAtRest) {
    auto& trail = create().add<Trail>();
    // One unit for each frame of 1/60 s, so half a second of trail reaches back 30 units, from 60
    // at its head to about 30 at its faded end.
    for (int frame = 0; frame < 60; ++frame) {
        trail.object().move({1, 0, 0});
        runFrames();
    }
    const auto points = pointsOf(trail);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().position.x, 60);
    EXPECT_NEAR(points.back().position.x, 30, 1);
    EXPECT_LT(points.back().color.a, 0.1f);
    runSeconds(0.6);
    EXPECT_TRUE(pointsOf(trail).empty());
}

} // namespace
