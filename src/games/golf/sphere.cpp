/*
 * Rolls a golf ball over a course by tilt and reacts to what it touches. onStart picks the
 * starting place for the level and puts the ball there. After that onStep runs the clock and
 * pushes, slows or holds the ball, while the trigger handler sends it back, stuns it or ends the
 * course. The flags isFinish and isStape link the two sides: a touch sets them, and onStep reads
 * them to decide what may still act on the ball.
 */
#include "games/golf/sphere.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/settings/launch_keys.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scenes.h"
#include "engine/services/clock.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "games/golf/globals.h"
#include "input/tilt/accel_manager_new.h"

#include <fmt/format.h>

namespace games::golf {
namespace {

using core::LaunchKeys;
using core::ManagerScript;
using engine::Color;
using engine::Vec2;

constexpr int topLayerOrder = 5;
/// Below this a component of the velocity stops at once when tilt control is off.
constexpr float restingSpeed = 0.02f;
constexpr float dampingPerStep = 0.1f;
/// A knock softer than this makes no sound.
constexpr float audibleImpulse = 0.3f;

constexpr Color holeColour = Color::hex(0xFBBF24);
constexpr Color waterColour = Color::hex(0x7DD3FC);
constexpr Color stunSparks = Color::hex(0xFDE68A);
constexpr Color knockColour = Color::hex(0xF4E1AE);
constexpr int manyParticles = 24, fewParticles = 12, knockParticles = 5;

bool among(int level, std::initializer_list<int> levels) {
    return std::ranges::find(levels, level) != levels.end();
}

// The running clock and the stored score both use this, so they count from the same moment, which
// all balls share.
double secondsSinceBuilt() {
    return engine::clock().now().secondsSince(GameSetup::levelTimeStart);
}

} // namespace

std::string Sphere::clockText(double seconds) {
    // The cast drops the fraction, so 59.9 still shows as 00:59. For 3725 seconds, 3725 / 60 is 62
    // and 62 % 60 is 2, with 5 seconds left over: "02:05".
    const auto whole = static_cast<long long>(seconds);
    // The minutes of the hour alone, as a clock face would show them.
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

Vec2 Sphere::startOf(int course, bool secondPlayer) {
    constexpr float left = -6.7f, right = 6.7f;
    // A course in neither list keeps this x. Course 4 gives {-6.7, 0} for the first player and
    // {-6.7, 1} for the second.
    Vec2 start{7.6f, 0};
    if (among(course, {0, 2, 4, 6, 9, 10, 11, 12, 13, 14, 17}))
        start.x = left;
    else if (among(course, {1, 3, 5, 7, 8, 15, 16, 18, 19}))
        start.x = right;
    if (secondPlayer)
        start.y += 1;
    return start;
}

void Sphere::onCreate() {
    if (isPlayer2)
        core::MasterManager::TwoPlayerModeEnabled = true;
}

void Sphere::onStart() {
    if (!isacceleration)
        body().gravityScale = 0;
    // Must be read before a stun can grey the sprite, as refisStape returns to this colour.
    startColour = sprite().color;
    sprite().order = topLayerOrder;
    level = Globals::level();
    auto& settings = engine::settings();
    // A missing timer reads as 0, so both cases end up stored as 1.
    if (settings.getInt(LaunchKeys::timer, 0) == 0) {
        settings.setInt(LaunchKeys::timer, 1);
        settings.save();
    }
    Globals::isFreeRide = settings.getInt(LaunchKeys::difficulty, 0) == Globals::FREERIDE;
    ManagerScript::logcat(Globals::isFreeRide ? "IsFreeRide!!" : "NOT IsFreeRide!!");
    // Needs the level read above, and must come before backToStart, which moves the ball to this
    // place.
    PrimaryBallStartLocation = startOf(level, isPlayer2);
    backToStart();
}

void Sphere::onStep() {
    if (engine::input().pressed(engine::Key::Escape))
        core::MasterManager::quitToMainMenu();
    if (gameSetup && !gameSetup->isBuilt()) {
        // Until the course stands, as behind the first tutorial, the ball rests and no time counts.
        body().velocity = {};
        return;
    }
    // Once the ball has finished, it leaves totalTime and the label at their last values.
    if (!isFinish) {
        Globals::totalTime = secondsSinceBuilt();
        if (TimeLabelUI)
            TimeLabelUI->text = clockText(Globals::totalTime);
    }
    // With tilt control on, steer runs even during a stun, because it looks at the keys before it
    // checks isStape.
    if (isacceleration && !isFinish)
        steer();
    else if (!isacceleration && !isStape && !isFinish)
        damp();
    // Repeated on each step, so that leftover speed or a knock can't carry the ball off the
    // finish. Without a finish handle the ball is left where it is.
    if (isFinish && finish && !(isStape && !isacceleration)) {
        object().setPosition(finish->object().position());
        body().velocity = {};
    }
}

void Sphere::steer() {
    const Vec2 tilt = isPlayer2 ? input::AccelManagerNew::getClampedAngleAsRatioPlayer2()
                                : input::AccelManagerNew::getClampedAngleAsRatio();
    const auto& keys = engine::input();
    if (keys.held(engine::Key::N) && keys.held(engine::Key::E)) {
        levelCompleted();
        return;
    }
    if (isStape)
        return;
    auto& ball = body();
    ball.addForce(tilt);
    // A soft limit: above maxspedX a force as large as the velocity pushes back, and the velocity
    // itself isn't cut. At {3, 0} with a limit of 2 the extra force is {-3, 0}, added to the tilt.
    if (glm::length(ball.velocity) > maxspedX)
        ball.addForce(-ball.velocity);
}

void Sphere::damp() {
    Vec2 velocity = body().velocity;
    for (float* component : {&velocity.x, &velocity.y}) {
        if (*component >= restingSpeed)
            *component -= dampingPerStep;
        else if (*component > 0)
            *component = 0;
        if (*component <= -restingSpeed)
            *component += dampingPerStep;
        else if (*component < 0)
            *component = 0;
    }
    body().velocity = velocity;
}

void Sphere::levelCompleted() {
    // Both balls, or a ball and the keys, may finish in one step: the course ends once.
    if (isFinish || (gameSetup && !gameSetup->claimCompletion()))
        return;
    // Set before the scene changes, so that further touches return early and onStep stops the
    // clock.
    isFinish = true;
    engine::playOnce("golf/hole");
    flash(holeColour, manyParticles);
    auto& settings = engine::settings();
    // The score is this course's time on top of the stored total: 42.5 seconds after a total of
    // 100 gives 142.5.
    settings.setFloat(LaunchKeys::score,
                      static_cast<float>(secondsSinceBuilt()) + settings.getFloat(LaunchKeys::totaltime, 0));
    Globals::setLevel(Globals::level() + 1);
    // Read back after storing, since the branches below take a level of 0 to mean that no course
    // is left.
    const int next = Globals::level();
    auto& scenes = engine::scenes();
    // A free ride goes on until the level comes back as 0. Otherwise the game also ends after the
    // last easy and the last medium course: finishing EasyEndLevel makes next EasyEndLevel + 1,
    // which loads GolfGameOver.
    if (Globals::isFreeRide) {
        if (next == 0)
            scenes.load(core::ScenesStrings::GolfGameOver);
        else
            scenes.loadInBackground(core::ScenesStrings::GolfWellDone);
    } else if (next == 0 || next == Globals::EasyEndLevel + 1 || next == Globals::MeduimEndLevel + 1) {
        scenes.load(core::ScenesStrings::GolfGameOver);
    } else {
        scenes.load(core::ScenesStrings::GolfWellDone);
    }
}

engine::Routine Sphere::refisStape(float seconds) {
    isStape = true;
    co_await engine::seconds(seconds);
    sprite().color = startColour;
    isStape = false;
}

void Sphere::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.object().tag;
    if (tag == GolfTags::finish) {
        levelCompleted();
    } else if (tag == GolfTags::circle) {
        closeGates();
        engine::playOnce("golf/splash");
        flash(waterColour, manyParticles);
        backToStart();
    } else if (tag == GolfTags::triangle) {
        sprite().color = stunColour;
        // Set here as well as in the routine, so the stun holds from this call on, whenever the
        // routine first runs.
        isStape = true;
        engine::playOnce("golf/zap");
        flash(stunSparks, fewParticles);
        start(refisStape(stunSeconds));
    } else if (tag == GolfTags::bigCircle || tag == GolfTags::moveCircle || tag == GolfTags::moveCircleRandom) {
        engine::playOnce("golf/splash");
        backToStart();
    }
}

void Sphere::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.impulse < audibleImpulse)
        return;
    engine::playOnce("golf/bump");
    flash(knockColour, knockParticles);
}

void Sphere::closeGates() {
    if (!gameSetup)
        return;
    // Undoes the switches touched so far, so the player must touch them again after falling in.
    // Empty entries are skipped, but Rhombuss itself must be set whenever gameSetup is.
    for (const auto& rhombus : *gameSetup->Rhombuss) {
        if (!rhombus)
            continue;
        rhombus->IsTach = false;
        // Unlike the touched flag, a filled picture would tell the player that the switch still counts.
        if (rhombus->filledSprite)
            rhombus->filledSprite->object().setActive(false);
        rhombus->setGatesOpen(false);
    }
}

void Sphere::backToStart() {
    // The ball keeps its speed, as a hazard only moves it.
    object().setPosition({PrimaryBallStartLocation, 0});
}

void Sphere::flash(Color colour, int particles) {
    if (!burst)
        return;
    // The colour goes first, so that the particles emitted next can take it.
    burst->color = colour;
    burst->emit(particles);
}

} // namespace games::golf
