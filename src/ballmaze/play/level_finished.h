#pragma once

#include "ballmaze/play/gameplay.h"

namespace Marblo {

namespace Menus {
struct LevelFinishedGUI : BaseMenu {
    engine::Handle<engine::Text> ElapsedTimeText, NewRecordText;
    engine::Handle<engine::Object> SubmitButton, RetryButton, MainButton, LevelsButton, NextButton;
    engine::Handle<engine::Text> LevelsButtonText;
};
} // namespace Menus
using Menus::LevelFinishedGUI;

namespace States {
/// The finish screen: the time of the run, with Retry, Levels, Main and Next.
class LevelFinished : public BaseState, public RunningGameState {
public:
    static constexpr float SlowdownTotalTime = 1; ///< Real seconds from full speed to a stop.
    static constexpr float kMenuWidth = 0.4f, kMenuHeight = 0.75f;
    static constexpr int kDecimals = 3;

    explicit LevelFinished(Gameplay::GameplayMode playMode) : mode(playMode) {}

    double StartTime = 0;
    std::int64_t ElapsedGameTime = 0; ///< Milliseconds.
    bool ScoreUploaded = false;
    engine::Handle<LevelFinishedGUI> dialogComponent;
    Gameplay::GameplayMode mode;

    void Initialize() override;
    void Update() override;
    void Resume(const ExitResult& results) override;
    void Suspend() override;
    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    void NextLevel();
};
} // namespace States
using States::LevelFinished;

namespace Menus {
/// Presses Next by itself when nobody has chosen within five seconds.
class NextLevelCountdown : public engine::Component {
public:
    float timeRemaining = 5;
    engine::Handle<engine::Object> nextLevelBtn;
    engine::Handle<engine::Text> countdownText;

    void onUpdate() override;
};
} // namespace Menus
using Menus::NextLevelCountdown;

} // namespace Marblo
