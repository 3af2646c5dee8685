/*
 * Runs a catch game from its reset through the end of the first world. onStart puts the shared
 * values back, onStep counts timers that drop coins, weights and magnets from the top at random
 * places, and showRocket stops the dropping and starts the camera's glide to its end marker.
 * nextLevel raises the level, shortens the periods and changes the gravity.
 */
#include "games/catch/egg_game_manager.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/utilities/random_utils.h"
#include "engine/audio/audio.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/catch/egg_scoring.h"

#include <algorithm>

namespace games::catcher {

namespace {

constexpr const char* levelKey = "currentLevel";
constexpr float coinDepth = -1, weightDepth = -2;

void storeLevel(int level) {
    engine::settings().setInt(levelKey, level);
    engine::settings().save();
}

} // namespace

void EggGameManager::exit() {
    core::MasterManager::changeScene("EggHighScore");
}

void EggGameManager::onStart() {
    level = 1;
    storeLevel(level);
    world = 1;
    gravityScale = 0.1f;
    top = topLvl1;
    gotHit = false;
    // The last game may have ended on the way to the second world, which stops all spawning.
    finishedLevel1 = false;
    pause = false;
    if (leftWall) {
        // Things drop no nearer than three wall widths to the left wall's centre: a wall at -9.5
        // with a scale of 1 gives -6.5 to 6.5. The right side mirrors the left, which takes the
        // middle of the field to be at 0.
        left = leftWall->position().x + 3 * leftWall->worldScale().x;
        right = -left;
    }
    core::ManagerScript::logcat("oldLeft: {} newLeft: {} , oldRight: {} new left: {}", leftLvl1, left, rightLvl1,
                                right);
    instance = *this;
    coinTimer = 0;
    magnetOn = false;
    camera_ = engine::findByTag("MainCamera");
    endMarker_ = engine::findByTag("finishCam");
    rocket_ = engine::findByTag("Rocket");
    topWall_ = engine::findByTag("topWall");
    if (camera_ && endMarker_)
        journeyLength = glm::distance(endMarker_->position(), camera_->position());

    if (!seenTutorialDialog && tutorialDialog) {
        tutorialDialog->setActive(true);
        seenTutorialDialog = true;
    }
}

void EggGameManager::onDestroy() {
    // The next game's manager may already have registered itself, and must not be cleared.
    if (instance.get() == this)
        instance = {};
}

float EggGameManager::spawnX() const {
    return engine::random().between(left, right);
}

void EggGameManager::spawn(float& timer, float period, const engine::Template& what, float depth) {
    if (timer < period)
        return;
    // Restarts from zero without keeping the excess, so a late call drops one thing, not several;
    // an empty template still uses up the period.
    timer = 0;
    if (what)
        engine::spawn(what, {spawnX(), top, depth});
}

engine::Object& EggGameManager::createMagnet() {
    return engine::spawn(magnet, {spawnX(), top, coinDepth});
}

void EggGameManager::onStep() {
    using engine::Key;
    const engine::Input& keys = engine::input();
    if (keys.held(Key::Y) && keys.held(Key::Z))
        EggPoints::addPoint();
    // Comes before the pause check, as showRocket sets pause along with finishedLevel1.
    if (finishedLevel1)
        glideCamera();
    if (pause)
        return;

    const float step = engine::time().delta();
    coinTimer += step;
    weightTimer += step;
    magnetTimer += step;
    if (coinTimer >= coinPopulate && !coins.empty()) {
        coinTimer = 0;
        engine::spawn(core::RandomUtils::ChooseRandom(coins), {spawnX(), top, coinDepth});
    }
    if (world != 1)
        return;
    spawn(weightTimer, weightPopulate, weight, weightDepth);
    if (magnetTimer >= magnetPopulate) {
        magnetTimer = 0;
        if (magnet)
            createMagnet();
    }
}

void EggGameManager::onUpdate() {
    using engine::Key;
    const engine::Input& keys = engine::input();
    // Asking that one of the keys was just pressed makes the pair act once, not for as long as
    // both are held.
    if (keys.held(Key::Y) && keys.held(Key::O) && (keys.pressed(Key::Y) || keys.pressed(Key::O))) {
        speed = 10;
        showRocket();
    }
}

void EggGameManager::showRocket() {
    // A repeated call would reset startTime and so restart the glide.
    if (finishedLevel1)
        return;
    startTime = static_cast<float>(engine::time().now());
    if (leftWall)
        leftWall->setActive(false);
    finishedLevel1 = true;
    pause = true;
}

void EggGameManager::glideCamera() {
    if (!camera_ || !endMarker_ || journeyLength <= 0)
        return;
    // With a speed of 10 and a journey of 40 the share is 0.5 after one second and 1 from two
    // seconds on. It applies to the way left from the current position, so each step covers a
    // growing part of what remains.
    const float travelled = (static_cast<float>(engine::time().now()) - startTime) * speed * 2 / journeyLength;
    const engine::Vec3 from = camera_->position();
    camera_->setPosition(from + (endMarker_->position() - from) * std::clamp(travelled, 0.0f, 1.0f));
}

void EggGameManager::nextLevel() {
    EggPoints::points = 0;
    if (Level::instance) {
        Level& shown = *Level::instance;
        ++shown.level;
        level = shown.level;
    } else {
        ++level;
    }
    core::ManagerScript::logcat("level: {}", level);
    storeLevel(level);
    if (Level::instance)
        Level::instance->startAnimation();
    if (coinPopulate > coinPopulateMin)
        coinPopulate -= coinPopulateReducing;
    // Coins read this when they are created, so those already falling keep their old gravity.
    gravityScale += gravityScaleDelta;
    if (weightPopulate > weightPopulateMin)
        weightPopulate -= weightPopulateReducing;
    if (levelSound)
        engine::playOnce(levelSound);
}

} // namespace games::catcher
