#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "games/motion/motion_setup.h"
#include "input/motion/vimo_config.h"

#include <map>

namespace games::motion {

class Collectable;
class Hazard;
class MotionPlayerController;
class ScreenShake;
class TemplateSpawner;
class UIController;

/// Runs one motion game: spawns rows of pick-ups and hazards at the far end, counts the score and the lives, and
/// raises the level and with it the speed.
class GameManager : public engine::Component {
public:
    /// The last one created.
    static inline engine::Handle<GameManager> Instance;
    static inline bool seenTutorialDialog = false;
    static constexpr int unlimitedHealth = -1;

    std::string _gameName; ///< Also the prefix of its high-score list.
    input::VimoConfig::DirectionType _testDirection = input::VimoConfig::DirectionType::Horizontal;
    GameModeSetup _horizontalSetup, _verticalSetup;
    float _spawnDensity = 2; ///< Rows per spawner distance.
    int _altCollectableFillAmount = 0;
    float _altCollectableFillGap = 1; ///< World units along z.
    float _startingSpeed = 100;       ///< Replaced at start by the stored "motion_diff".
    std::vector<LevelConfig> _levelConfigs;
    engine::AudioClip _levelupSound;
    engine::Template scoreIndicator;           ///< Made on the HUD to show a change of score.
    engine::Handle<engine::Object> indicators; ///< Where they are made.
    int _playerHealth = 3;                     ///< -1 is unlimited.
    engine::Handle<engine::Object> _cameraHolder;
    engine::Handle<UIController> _uiController;
    engine::Handle<MotionPlayerController> _playerController, _2playerController;
    engine::Handle<TemplateSpawner> _collectableSpawner, _altCollectableSpawner, _hazardSpawner;
    engine::Handle<engine::Object> tutorialDialog;
    engine::Handle<engine::Object> fog; ///< Its `Environment` has fog only where the setup asks.

    bool IsPaused = false;
    float MovementSpeed = 0; ///< World units a second.
    input::VimoConfig CurrentConfig;
    int Score = 0;
    int Health = 0;

    const std::string& GameName() const { return _gameName; }
    int currentLevel() const { return _currentLevel; }
    int collected(int index = 0) const;
    const GameModeSetup& setup() const;
    bool isOver() const { return Health == 0; }

    void PauseGame(bool pause);
    void OnCollect(Collectable& collectable);
    void OnCollideHazard(Hazard& hazard);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Vec3 randomSpawnPosition() const;
    void spawnRow(engine::Vec3& next);
    void spawnCollectable(engine::Vec3 at);
    void showIndication(int score, engine::Vec3 at);
    void showProgress();
    engine::Routine spawnRows();

    int _currentLevel = 0;
    std::map<int, int> _numCollected;
    float spawnerDistance_ = 0;
};

} // namespace games::motion
