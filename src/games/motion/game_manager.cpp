/*
 * Runs a motion game from setup to the last life. onCreate picks the horizontal or vertical setup,
 * places the camera and sets speed and health, which onStart then hands to the HUD and players
 * before it starts the spawning routine. That routine turns the distance travelled at
 * MovementSpeed into rows of pick-ups and hazards. OnCollect and OnCollideHazard feed the results
 * back: pick-ups raise the score, level and speed, hazards lower the score and lives. Health at 0
 * is the shared sign that the game is over, and it ends both the spawning and further hits.
 */
#include "games/motion/game_manager.h"

#include "core/navigation/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/graphics/environment.h"
#include "engine/services/input.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/motion/camera_moves.h"
#include "games/motion/motion_hud.h"
#include "games/motion/motion_player_controller.h"
#include "games/motion/pickups.h"
#include "games/motion/scenery_movers.h"
#include "games/motion/template_spawner.h"
#include "input/motion/vimo_config_manager.h"

#include <algorithm>

namespace games::motion {
namespace {

constexpr const char* speedKey = "motion_diff";
constexpr int defaultSpeed = 100;
constexpr float timeScaleStep = 2;

} // namespace

// An index never collected counts as 0, and asking for it adds no entry to the map.
int GameManager::collected(int index) const {
    const auto found = _numCollected.find(index);
    return found == _numCollected.end() ? 0 : found->second;
}

const GameModeSetup& GameManager::setup() const {
    return CurrentConfig.IsHorizontalGame() ? _horizontalSetup : _verticalSetup;
}

void GameManager::onCreate() {
    Instance = *this;
    if (input::VimoConfigManager::IsConfigured()) {
        CurrentConfig = input::VimoConfigManager::Instance->CurrentConfig;
    } else {
        // With no configuration from the menu, the scene still runs, in the direction set for
        // testing.
        CurrentConfig = {};
        CurrentConfig.GameplayConfig.Direction = _testDirection;
    }
    const GameModeSetup& chosen = setup();
    if (_cameraHolder && chosen.orientationConfig.cameraMovementBounds) {
        const engine::Object& place = chosen.orientationConfig.cameraMovementBounds->object();
        _cameraHolder->setPosition(place.position());
        _cameraHolder->setRotation(place.rotation());
        // The shake must store its resting place after the camera has been moved, or the first
        // jolt would throw the camera back to its old position.
        if (auto* shake = _cameraHolder->get<ScreenShake>())
            shake->Initialize();
    }
    for (const SpawnerSetup& spawnerSetup : chosen.spawnerSetups)
        if (spawnerSetup.spawner) {
            spawnerSetup.spawner->SpawnLeft = spawnerSetup.spawnLeft;
            spawnerSetup.spawner->SpawnRight = spawnerSetup.spawnRight;
        }
    if (fog)
        if (auto* environment = fog->get<engine::Environment>())
            environment->fog.enabled = chosen.hasFog;
    if (chosen.orientationConfig.spawnPositions)
        spawnerDistance_ = chosen.orientationConfig.spawnPositions->object().position().z;
    _startingSpeed = MovementSpeed = static_cast<float>(engine::settings().getInt(speedKey, defaultSpeed));
    _numCollected = {{0, 0}};
    computeTotals(_levelConfigs);
    // Set before onStart, because the HUD reads Health when it is initialized and the spawning
    // routine stops at once if it is 0.
    Health = _playerHealth;
}

void GameManager::onStart() {
    if (!seenTutorialDialog && tutorialDialog) {
        tutorialDialog->setActive(true);
        seenTutorialDialog = true;
    }
    if (_uiController) {
        _uiController->object().setActive(true);
        _uiController->Initialize();
        if (!_levelConfigs.empty())
            _uiController->UpdateNextLevelBar(0, _levelConfigs[_currentLevel].collectablesToPass);
    }
    const OrientationConfig& orientation = setup().orientationConfig;
    if (_playerController)
        _playerController->Initialize(orientation);
    if (_2playerController && core::MasterManager::TwoPlayerModeEnabled)
        _2playerController->Initialize(orientation);
    start(spawnRows());
}

void GameManager::onDestroy() {
    IsPaused = false;
    // The time scale belongs to the engine, not to this scene; leaving while paused would
    // otherwise freeze the next one.
    engine::time().setScale(1);
    // A newer manager may already have taken the handle, and it must keep it.
    if (Instance.get() == this)
        Instance = {};
}

void GameManager::PauseGame(bool pause) {
    IsPaused = pause;
    engine::time().setScale(pause ? 0 : 1);
}

void GameManager::onUpdate() {
    const engine::Input& keys = engine::input();
    engine::Time& clock = engine::time();
    // The brackets double and halve the current scale. During a pause it is 0 and stays 0, so
    // these keys cannot end the pause.
    if (keys.pressed(engine::Key::BracketRight)) {
        clock.setScale(clock.scale() * timeScaleStep);
        engine::log::info("Speeding up");
    }
    if (keys.pressed(engine::Key::BracketLeft)) {
        clock.setScale(clock.scale() / timeScaleStep);
        engine::log::info("Slowing down");
    }
}

engine::Vec3 GameManager::randomSpawnPosition() const {
    const MinMaxTransformPair* range = setup().orientationConfig.spawnPositions.get();
    if (!range || !range->holdsBoth())
        return {};
    const engine::Vec3 min = range->Min->position(), max = range->Max->position();
    // One random share serves all three axes, so the positions lie on the straight line from Min
    // to Max, not throughout the box between them.
    return min + (max - min) * engine::random().unit();
}

// Spawns by distance, not by time, so rows keep their spacing when the speed changes. With a
// spawner distance of 100 and a density of 2 a row is due every 50 units, or each half second at
// speed 100. The first row comes at once, since the flag lets it through while the distance is
// still 0.
engine::Routine GameManager::spawnRows() {
    engine::Vec3 next = randomSpawnPosition();
    float distanceLeft = 0;
    bool first = true;
    while (true) {
        while (distanceLeft < 0 || std::exchange(first, false)) {
            if (isOver() || _levelConfigs.empty())
                co_return;
            spawnRow(next);
            distanceLeft = spawnerDistance_ / _spawnDensity;
        }
        distanceLeft -= MovementSpeed * engine::time().delta();
        co_await engine::nextFrame();
    }
}

void GameManager::spawnRow(engine::Vec3& next) {
    const LevelConfig& level = _levelConfigs[static_cast<std::size_t>(_currentLevel)];
    engine::Random& random = engine::random();
    // The place of the following row is drawn one row ahead, so that the extra item below can be
    // put between the two.
    const engine::Vec3 at = std::exchange(next, randomSpawnPosition());
    if (random.unit() <= level.replaceCollectableWithHazardPercent) {
        if (_hazardSpawner)
            _hazardSpawner->SpawnAt(at);
    } else {
        spawnCollectable(at);
    }
    // The chance is turned round: with a hazardPercent of 0.3, draws up to 0.7 stop here and the
    // other 30% go on to an extra item.
    if (random.unit() <= 1 - level.hazardPercent)
        return;
    const float halfRow = spawnerDistance_ / _spawnDensity * 0.5f;
    // The extra item lies at a random point between the two rows' places, moved on by half a row
    // along z: 25 units when rows are 50 apart.
    const engine::Vec3 extra = at + (next - at) * random.unit() + engine::Vec3{0, 0, halfRow};
    if (random.unit() <= level.replaceHazardWithCollectablePercent)
        spawnCollectable(extra);
    else if (_hazardSpawner)
        _hazardSpawner->SpawnAt(extra);
}

void GameManager::spawnCollectable(engine::Vec3 at) {
    if (!_collectableSpawner)
        return;
    const engine::Object* made = _collectableSpawner->SpawnAt(at);
    if (!made || !_altCollectableSpawner)
        return;
    // The fill trails behind the main pick-up along z: an amount of 3 and a gap of 1 put items 1,
    // 2 and 3 units beyond it. It starts from where the spawner really put that pick-up.
    for (int i = 1; i <= _altCollectableFillAmount; ++i)
        _altCollectableSpawner->SpawnAt(made->position() + engine::Vec3{0, 0, _altCollectableFillGap * i});
}

void GameManager::showIndication(int score, engine::Vec3 at) {
    if (!scoreIndicator || !indicators)
        return;
    auto& shown = engine::spawn(scoreIndicator, *indicators).require<ScoreIndicator>();
    shown.worldPoint = at;
    shown.ShowScoreIndication(score);
}

void GameManager::showProgress() {
    if (!_uiController || _levelConfigs.empty())
        return;
    const LevelConfig& level = _levelConfigs[static_cast<std::size_t>(_currentLevel)];
    // The bar counts within the level, while the collected count runs through the whole game. If
    // the previous level ended at a total of 10, then 14 collected shows as 4.
    const int before =
        _currentLevel > 0 ? _levelConfigs[static_cast<std::size_t>(_currentLevel - 1)].totalCollectablesToPass : 0;
    _uiController->UpdateNextLevelBar(collected(0) - before, level.collectablesToPass);
}

void GameManager::OnCollect(Collectable& collectable) {
    // A pick-up touched twice, for instance by both players, counts once.
    if (collectable.collected())
        return;
    collectable.OnCollected();
    const int index = collectable._collectableIndex;
    ++_numCollected[index];
    Score += collectable._collectScore;
    // Index 0 is the main kind, which moves the level on. Other kinds add to their own count and
    // the score, without an indication or a score animation.
    if (index == 0) {
        showIndication(collectable._collectScore, collectable.object().position());
        const int last = static_cast<int>(_levelConfigs.size()) - 1;
        if (_currentLevel < last &&
            collected(0) >= _levelConfigs[static_cast<std::size_t>(_currentLevel)].totalCollectablesToPass) {
            ++_currentLevel;
            // The multiplier applies to the starting speed, not the current one, so levels do not
            // compound: 1.5 on a start of 100 gives 150 whatever came before.
            MovementSpeed = _levelConfigs[static_cast<std::size_t>(_currentLevel)].speedMultiplier * _startingSpeed;
            if (_uiController) {
                _uiController->Levelup(_currentLevel + 1);
                if (_currentLevel < last)
                    _uiController->UpdateNextLevelBar(
                        0, _levelConfigs[static_cast<std::size_t>(_currentLevel)].collectablesToPass);
            }
            if (AudioManager::Instance)
                AudioManager::Instance->PlayEffect(_levelupSound);
        }
        showProgress();
    }
    if (_uiController)
        _uiController->UpdateScore(Score, index == 0);
}

void GameManager::OnCollideHazard(Hazard& hazard) {
    // Once the lives are gone the game is over: a later hit must not take the count below 0, which would read as
    // unlimited and never end the game.
    if (isOver())
        return;
    // The score stops at 0, though the indication shows the full penalty: 5 points less 10 leaves
    // 0 and shows -10.
    Score = std::max(Score - hazard._collideScorePenalty, 0);
    showIndication(-hazard._collideScorePenalty, hazard.object().position());
    if (_uiController)
        _uiController->UpdateScore(Score, true);
    if (_cameraHolder)
        if (auto* shake = _cameraHolder->get<ScreenShake>())
            shake->Shake();
    // Unlimited health is -1, so it must leave before the count goes down; the hit has still cost
    // score and shaken the camera.
    if (Health == unlimitedHealth)
        return;
    --Health;
    if (_uiController)
        _uiController->UpdateLives(Health);
    if (Health == 0) {
        MovementSpeed = 0;
        if (_uiController)
            _uiController->ShowEndGame(collected(0), Score);
    }
}

} // namespace games::motion
