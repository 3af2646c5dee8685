#pragma once

#include "ballmaze/play/gameplay_recorder.h"
#include "ballmaze/shell/gui_button.h"
#include "ballmaze/shell/state_manager.h"
#include "engine/math/rotation.h"
#include "engine/ui/text.h"

#include <future>
#include <memory>
#include <optional>

namespace Marblo {

namespace Menus {
struct FloatingButtonGUI : BaseMenu {
    engine::Handle<engine::Object> FloatingButton, ReplayButton;
    engine::Handle<engine::Text> ReplayButtonText;
};
} // namespace Menus
using Menus::FloatingButtonGUI;

namespace States {
/// Play: the ball rolls from the start tile until it reaches the goal.
class Gameplay : public BaseState, public RunningGameState {
public:
    enum class GameplayMode { Gameplay = 0, Editor = 1, TestLoop = 2 };
    enum class ReplayState { None = 0, Stopped = 1, Downloading = 2, Playing = 3 };

    static constexpr const char* kGhostTemplateName = "ReplayPlayer";
    static constexpr const char* kRecordingFileName = "test_replay.bytes";
    static constexpr bool kSaveRecordingToFile = false;

    explicit Gameplay(GameplayMode playMode = GameplayMode::Gameplay) : mode(playMode) {}

    GameplayMode mode;
    engine::Handle<FloatingButtonGUI> dialogComponent;
    int fixedUpdateTimestamp = 0; ///< Physics steps since play began.
    bool gameplayRecordingEnabled = false;
    /// Records the run for replays while `gameplayRecordingEnabled`; play itself switches recording off.
    std::unique_ptr<GameplayRecorder> gameplayRecorder;
    std::string bestReplayPath;
    std::optional<ReplayData> bestReplayData;
    std::shared_future<ReplayData> bestReplayDownload; ///< Valid from the first download on.
    engine::Handle<engine::Object> replayAnimator;
    ReplayState bestReplayState = ReplayState::None;

    void Initialize() override;
    void PhysicsUpdate() override;
    void Resume(const ExitResult& results) override;
    void Suspend() override;
    ExitResult Cleanup() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;

    void ExitGameplay();
    /// Records the ball from its next spawn on, every `interval` physics steps; at the goal the run is kept as the
    /// world's `PreviousReplayData`. For tools that make replays: play starts with recording off.
    void EnableRecording(unsigned interval = GameplayRecorder::kDefaultInterval);
    /// Lets an input source that may outlive this state see that it has gone.
    std::weak_ptr<Gameplay*> lifetime() const { return self_; }
    void SetPlayerPosition(engine::Vec3 position, engine::Quat rotation, engine::Vec3 velocity,
                           engine::Vec3 angularVelocity);

private:
    void placeButtons();
    void enterReplayState(ReplayState next);
    void replayButtonPressed();
    void removeGhost();
    void spawnGhost();
    void takeDownload();

    std::shared_ptr<Gameplay*> self_ = std::make_shared<Gameplay*>(this);
    engine::Subscription ballSpawned_, ghostFinished_;
};
} // namespace States
using States::Gameplay;

namespace Menus {
struct ControllerHelpGUI : BaseMenu {
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Object> Image;
};
} // namespace Menus
using Menus::ControllerHelpGUI;

namespace States {
/// Before play on a head-mounted display: asks for the controller to be held flat.
class ControllerHelp : public BaseState {
public:
    static constexpr float kHoldFlatSeconds = 1.0f;
    static constexpr float kTimeoutSeconds = 6.0f;
    static constexpr float kFlatTolerance = 4.0f;

    explicit ControllerHelp(Gameplay::GameplayMode playMode) : mode(playMode) {}

    Gameplay::GameplayMode mode;
    bool currentlyFlat = false;
    double startedFlatTime = 0, stateStartedTime = 0;
    engine::Handle<ControllerHelpGUI> guiComponent;

    void Initialize() override;
    void Update() override;
    void Resume(const ExitResult&) override { ShowUI(); }
    void Suspend() override { HideUI(); }
    ExitResult Cleanup() override;
};
} // namespace States
using States::ControllerHelp;

} // namespace Marblo
