/*
 * Runs a maze level from the choice of level to the screen with its time. MazeManager reads the
 * level and difficulty from the launch settings, shows that level and starts the clock. In each
 * physics step mazeBall turns its player's tilt into a force, until the finish trigger calls
 * changeLevel through the shared instance handle. That stores the next level and the time taken,
 * then loads the result scene, where MazeWorldEnd reads the times back. Progress crosses scenes
 * through the settings, so it must be stored before the load.
 */
#include "games/maze/maze_manager.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/settings/launch_keys.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/services/clock.h"
#include "engine/services/input.h"
#include "engine/services/log.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/maze/maze_scenes.h"
#include "games/scores/clock_text.h"
#include "input/tilt/accel_manager_new.h"

namespace games {
namespace {

using core::LaunchKeys;

constexpr float loudBump = 0.4f; ///< Impulse, in world units, of a knock at full volume.
// A knock of this impulse or less makes no sound; one just above it plays at 0.02 / 0.4, a
// twentieth of full volume.
constexpr float softestBump = 0.02f;

} // namespace

void MazeLevel::onEnable() {
    // Hiding and showing a level again must not build it twice. Without content the flag stays
    // false, so a later enabling can still build.
    if (!built_ && content) {
        built_ = true;
        engine::spawn(content, object());
    }
}

void MazeManager::onCreate() {
    instance = *this;
}

void MazeManager::onStart() {
    const float localx = canvas ? canvas->localScale().x : referenceScale;
    auto& stored = engine::settings();
    // A level stored below 0 is as good as none.
    currentLevel = std::max(stored.getInt(LaunchKeys::level), 0);
    difficulty = stored.getInt(LaunchKeys::difficulty);
    isFreeRide = difficulty == 0;
    // Finishing the last level stores an index one past the end. With 5 levels that is 5, which
    // starts the round again at level 0 with the total time back at zero.
    if (currentLevel >= static_cast<int>(levels.size())) {
        currentLevel = 0;
        stored.setFloat(LaunchKeys::score, 0);
    }
    // This has to precede the search for walls below, since showing a level for the first time
    // builds them.
    for (std::size_t index = 0; index < levels.size(); ++index)
        levels[index]->setActive(static_cast<int>(index) == currentLevel);
    timeStart = engine::clock().now();

    wallsObject.clear();
    for (engine::Object* walls : engine::findAllByTag(wallsTag))
        wallsObject.emplace_back(*walls);
    for (const auto& walls : wallsObject) {
        engine::Vec3 scale = walls->localScale();
        // A canvas scale 0.1 above the reference takes 0.42 off the y scale; at the reference
        // nothing changes. The correction is relative, so applying it twice to the same walls
        // would subtract it twice.
        scale.y -= (localx - referenceScale) * wallFit;
        walls->setLocalScale(scale);
    }
    engine::physics2D().setLayersCollide(MazeLayers::ball, MazeLayers::secondBall, false);

    if (!seenTutorial && tutorialDialog) {
        // The flag is static, so the dialog does not return when the scene loads again. Time
        // stands still until closeTutorial sets the scale back to 1.
        seenTutorial = true;
        tutorialDialog->setActive(true);
        engine::time().setScale(0);
    }
}

void MazeManager::onUpdate() {
    const engine::Input& keys = engine::input();
    if (keys.pressed(engine::Key::N) && !levels.empty())
        for (engine::Object* walls : levels.at(static_cast<std::size_t>(currentLevel))->hierarchy())
            if (walls->tag == wallsTag)
                for (auto* collider : walls->getAllInChildren<engine::Collider2D>())
                    collider->setEnabled(false);
    if (keys.pressed(engine::Key::Escape))
        core::MasterManager::quitToMainMenu();
    if (keys.held(engine::Key::K))
        core::ManagerScript::useKeyBoard = true;
}

void MazeManager::changeLevel() {
    // Both balls may arrive in one step; the level ends once.
    if (changed_)
        return;
    changed_ = true;
    levels.at(static_cast<std::size_t>(currentLevel))->setActive(false);
    ++currentLevel;
    engine::settings().setInt(LaunchKeys::level, currentLevel);
    core::ManagerScript::logcat("difficulty: {} currentlevel:{}", difficulty, currentLevel);
    engine::playOnce(engine::AudioClip("maze/finish"));
    wellDone(false);
    // Clearing the velocity matters as much as the move, or the ball would roll on from the start
    // with its old speed.
    if (ball) {
        ball->object().setLocalPosition(startingPos);
        ball->velocity = {};
    }
}

void MazeManager::wellDone(bool finished) {
    auto& stored = engine::settings();
    const double seconds = elapsed();
    stored.setFloat(LaunchKeys::leveltime, static_cast<float>(seconds));
    // The total grows level by level: 40 seconds stored and 25.5 in this level make 65.5.
    stored.setFloat(LaunchKeys::score, stored.getFloat(LaunchKeys::score) + static_cast<float>(seconds));
    engine::scenes().load(finished ? MazeScenes::worldEnd : MazeScenes::wellDone);
}

void MazeManager::startTest() {
    core::MasterManager::changeScene(MazeScenes::select);
}

void MazeManager::Pause() {
    if (isFreeRide)
        core::MasterManager::changeScene(MazeScenes::pause);
}

void MazeManager::closeTutorial() {
    if (tutorialDialog)
        tutorialDialog->setActive(false);
    engine::time().setScale(1);
    // The clock starts afresh, so time spent reading the tutorial does not count towards the
    // level.
    timeStart = engine::clock().now();
}

const MazeGrid& MazeManager::grid() const {
    return levels.at(static_cast<std::size_t>(currentLevel))->require<MazeLevel>().grid;
}

double MazeManager::elapsed() const {
    return engine::clock().now().secondsSince(timeStart);
}

void mazeBall::onStart() {
    if (isPlayer2 && !core::MasterManager::TwoPlayerModeEnabled)
        object().destroy();
}

void mazeBall::onStep() {
    accel = isPlayer2 ? input::AccelManagerNew::getClampedAngleAsRatioPlayer2()
                      : input::AccelManagerNew::getClampedAngleAsRatio();
    const engine::Object* parent = object().parent();
    // Sensitivity is in maze units, so the parent's scale converts it to world units: at 0.246408
    // a full tilt gives 90 * 0.246408, about 22.2.
    const float scale = parent ? parent->worldScale().x : 1;
    object().require<engine::Body2D>().addForce(accel * sensitivity * scale);
}

void mazeBall::onCollisionEnter(const engine::Collision2D& hit) {
    // An impulse of 0.2 plays at half volume, and 0.4 or more at full.
    if (hit.impulse > softestBump)
        engine::playOnce(engine::AudioClip("maze/bump"), std::min(hit.impulse / loudBump, 1.0f));
}

void mazeFinish::onTriggerEnter(engine::Collider2D& other) {
    engine::log::info("ttttt" + other.object().name);
    if (MazeManager::instance)
        MazeManager::instance->changeLevel();
}

void MazeWorldEnd::onStart() {
    const auto& stored = engine::settings();
    if (LevelTime)
        LevelTime->text = minutesAndSeconds(stored.getFloat(LaunchKeys::leveltime));
    if (TotalTime)
        TotalTime->text = minutesAndSeconds(stored.getFloat(LaunchKeys::score));
    // Of the scenes that can use this component, just the one between levels moves on by itself.
    if (engine::activeScene().name() == MazeScenes::wellDone)
        after(showSeconds, &MazeWorldEnd::nextScene);
}

void MazeWorldEnd::nextScene() {
    core::MasterManager::ChangeSceneWithoutCloudPublish(MazeScenes::maze);
}

} // namespace games
