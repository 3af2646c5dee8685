/*
 * Runs play from the first physics step to the goal, with a replay ghost on request, and the
 * prompt that can come before play. PhysicsUpdate drives it: each step polls the replay download,
 * moves the replay state on, feeds the recorder and checks for the goal, which leads to the finish
 * screen or the state below. The replay state, its button and the ghost change together in
 * enterReplayState. Initialize and Resume set clock, pointer and camera for play; Suspend and
 * Cleanup set them back for menus. EnableRecording has to follow Initialize, which switches
 * recording off.
 */
#include "ballmaze/play/gameplay.h"

#include "ballmaze/play/level_finished.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/play/replay_animator.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/input_controllers.h"
#include "ballmaze/world/player_controller.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/template.h"
#include "engine/services/device.h"
#include "engine/services/input.h"
#include "engine/services/log.h"
#include "engine/services/time.h"

#include <chrono>

namespace Marblo {
namespace {

// Without a main camera this does nothing, so the states can switch modes without checking for
// one.
void setCameraMode(CameraController::CameraMode mode) {
    if (CommonData::mainCamera)
        CommonData::mainCamera->mode = mode;
}

void showPointer(bool shown) {
    if (CommonData::vrPointer)
        CommonData::vrPointer->setActive(shown);
}

} // namespace

void Gameplay::Initialize() {
    MainGame& game = *CommonData::mainGame;
    game.SelectAndPlayMusic(CommonData::templates->gameMusic, true);
    fixedUpdateTimestamp = 0;
    showPointer(false);
    // Suspend and Cleanup leave the time scale at 0, so play has to set it back before the ball
    // can move.
    engine::time().setScale(1);
    engine::physics3D().gravity = {0, MainGame::tuningFloat("physics_gravity"), 0};
    CommonData::gameWorld->ResetMap();
    HideDuringGameplay::OnGameplayStateChange(true);
    setCameraMode(CameraController::CameraMode::Gameplay);
    gameplayRecordingEnabled = false;
    engine::device().screen.neverSleep = true;
    dialogComponent = SpawnUI<FloatingButtonGUI>(StringConstants::FloatingButton);
    placeButtons();
    CommonData::gameWorld->MergeMeshes();
}

void Gameplay::placeButtons() {
    // The menu is laid out on the screen's own canvas, so its corners already sit at the screen's corners; the replay
    // button only needs hiding until there is a run to show.
    if (dialogComponent && dialogComponent->ReplayButton)
        dialogComponent->ReplayButton->setActive(false);
}

void Gameplay::PhysicsUpdate() {
    // Leaving clears the state stack, so the step ends here and nothing below works on a state
    // that is on its way out.
    if (engine::input().pressed(engine::Key::Escape))
        return ExitGameplay();
    // The download is taken before the state checks, so a run that has arrived starts playing in
    // this same step.
    takeDownload();
    if (bestReplayState == ReplayState::None && !bestReplayPath.empty())
        enterReplayState(ReplayState::Stopped);
    else if (bestReplayState == ReplayState::Downloading && bestReplayData)
        enterReplayState(ReplayState::Playing);
    MainGame& game = *CommonData::mainGame;
    if (PlayerController* ball = game.GetPlayerController()) {
        // Sampling comes before the goal check, so the step that reaches the goal can still enter
        // the replay. The count rises at the end of the step, so the first one handled is step 0.
        if (gameplayRecordingEnabled && gameplayRecorder)
            gameplayRecorder->Update(*ball, fixedUpdateTimestamp);
        if (ball->ReachedGoal()) {
            if (gameplayRecordingEnabled && gameplayRecorder)
                CommonData::gameWorld->PreviousReplayData = gameplayRecorder->CreateReplayData();
            // A test loop returns to the state below. The other modes swap in the finish screen,
            // which takes the mode along to choose its buttons and to retry in the same way.
            if (mode == GameplayMode::TestLoop) {
                game.SelectAndPlayMusic(CommonData::templates->menuMusic, true);
                manager->PopState();
            } else {
                game.SelectAndPlayMusic(CommonData::templates->winMusic, false);
                manager->SwapState(std::make_unique<LevelFinished>(mode));
            }
            return;
        }
    }
    ++fixedUpdateTimestamp;
}

void Gameplay::EnableRecording(unsigned interval) {
    const std::string mapName = CommonData::gameWorld->worldMap.name;
    gameplayRecorder = std::make_unique<GameplayRecorder>(mapName, interval);
    gameplayRecordingEnabled = true;
    // Each spawn empties the recorder and restarts the count, so a replay holds the last ball's
    // run alone; with an interval of 3 the samples fall on steps 0, 3, 6 and so on. The listener
    // uses this state, which is why Cleanup drops the subscription.
    ballSpawned_ = CommonData::mainGame->PlayerSpawnedEvent.listen([this, mapName] {
        gameplayRecorder->Reset(mapName);
        fixedUpdateTimestamp = 0;
    });
}

void Gameplay::ExitGameplay() {
    // A replayed run that is left ends its replay too, so the next ball obeys the player.
    CommonData::currentReplayData.clear();
    CommonData::gameWorld->ResetMap();
    // Whatever the mode, this leads to a new level list and not back to the state below.
    manager->ClearStack(std::make_unique<LevelSelect>());
}

// Unlike Initialize, this leaves the map, the recorder and the step count alone, so the run goes
// on from where Suspend stopped it.
void Gameplay::Resume(const ExitResult&) {
    ShowUI();
    CommonData::mainGame->SelectAndPlayMusic(CommonData::templates->gameMusic, true);
    showPointer(false);
    engine::time().setScale(1);
    setCameraMode(CameraController::CameraMode::Gameplay);
    engine::device().screen.neverSleep = true;
}

void Gameplay::Suspend() {
    HideUI();
    showPointer(true);
    engine::time().setScale(0);
    setCameraMode(CameraController::CameraMode::Menu);
    engine::device().screen.neverSleep = true;
}

ExitResult Gameplay::Cleanup() {
    DestroyUI();
    showPointer(true);
    setCameraMode(CameraController::CameraMode::Menu);
    HideDuringGameplay::OnGameplayStateChange(false);
    engine::time().setScale(0);
    engine::device().screen.neverSleep = false;
    removeGhost();
    ballSpawned_.reset();
    // The type in the result lets the state that resumes tell that it was play that ended.
    return StateExitValue{typeid(Gameplay), {}};
}

void Gameplay::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    if (is(source, dialogComponent->FloatingButton))
        ExitGameplay();
    else if (is(source, dialogComponent->ReplayButton))
        replayButtonPressed();
}

void Gameplay::SetPlayerPosition(engine::Vec3 position, engine::Quat rotation, engine::Vec3 velocity,
                                 engine::Vec3 angularVelocity) {
    MainGame& game = *CommonData::mainGame;
    if (!game.player)
        return;
    game.player->setPosition(position);
    game.player->setRotation(rotation);
    // Without a physics body the ball is still moved and turned, and the two velocities are
    // ignored.
    if (auto* body = game.player->get<engine::Body3D>()) {
        body->velocity = velocity;
        body->angularVelocity = angularVelocity;
    }
}

void Gameplay::replayButtonPressed() {
    if (bestReplayPath.empty())
        return;
    if (bestReplayState == ReplayState::Playing)
        enterReplayState(ReplayState::Stopped);
    else if (bestReplayState == ReplayState::Stopped) {
        // A run that was fetched once is kept, so showing it again needs no second download.
        if (bestReplayData)
            return enterReplayState(ReplayState::Playing);
        bestReplayDownload = ReplayData::DownloadReplayRecordAsync(bestReplayPath);
        enterReplayState(ReplayState::Downloading);
    }
}

void Gameplay::takeDownload() {
    // An empty future is ruled out first because waiting on one is undefined. The wait of zero
    // seconds only polls, so the physics step is not held up.
    if (!bestReplayDownload.valid() ||
        bestReplayDownload.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        // A failed download is rethrown by get(), and catching it here lets play go on.
        bestReplayData = bestReplayDownload.get();
    } catch (const std::exception& error) {
        engine::log::error(std::string("The best run could not be fetched: ") + error.what());
    }
    // Emptying the future means a finished download is read once, not on every later step.
    bestReplayDownload = {};
}

void Gameplay::enterReplayState(ReplayState next) {
    // Entering the current state again changes nothing, so a ghost that is playing does not start
    // over.
    if (next == bestReplayState)
        return;
    bestReplayState = next;
    FloatingButtonGUI* menu = dialogComponent.get();
    const auto label = [menu](bool shown, const char* text) {
        if (menu && menu->ReplayButton)
            menu->ReplayButton->setActive(shown);
        if (menu && menu->ReplayButtonText)
            menu->ReplayButtonText->text = text;
    };
    switch (next) {
    case ReplayState::Playing:
        label(true, "Stop");
        spawnGhost();
        break;
    case ReplayState::Downloading:
        label(true, "Wait...");
        break;
    case ReplayState::Stopped:
        label(true, "Show");
        removeGhost();
        break;
    case ReplayState::None:
        label(false, "");
        break;
    }
}

void Gameplay::spawnGhost() {
    // Clearing first keeps it to one ghost at a time.
    removeGhost();
    const auto* row = CommonData::templates->find(kGhostTemplateName);
    if (!row || !row->templ)
        return;
    replayAnimator = engine::spawn(row->templ);
    auto* animator = replayAnimator->get<ReplayAnimator>();
    if (!animator || !bestReplayData)
        return;
    animator->SetReplayData(*bestReplayData);
    animator->Play();
    // A replay that reaches its end takes the same path as a press on Stop: the button reads
    // "Show" again and the ghost is removed.
    ghostFinished_ = animator->FinishEvent().listen([this] { enterReplayState(ReplayState::Stopped); });
}

void Gameplay::removeGhost() {
    // The subscription goes before the ghost, so nothing raised while the ghost is destroyed can
    // lead back into enterReplayState. With no ghost the whole call is harmless.
    ghostFinished_.reset();
    if (replayAnimator)
        replayAnimator->destroy();
    replayAnimator = {};
}

void ControllerHelp::Initialize() {
    stateStartedTime = engine::time().realNow();
    guiComponent = SpawnUI<ControllerHelpGUI>(StringConstants::ControllerHelp);
}

void ControllerHelp::Update() {
    const double now = engine::time().realNow();
    const engine::Vec2 vector = DaydreamTiltController().GetInputVector();
    // Comparing squares avoids a root. With a tolerance of 4 the limit is 16: an input of (3, 2)
    // gives 13 and counts as flat, (3, 3) gives 18 and breaks the hold.
    if (glm::dot(vector, vector) > kFlatTolerance * kFlatTolerance)
        currentlyFlat = false;
    else if (!currentlyFlat) {
        // Only the first flat update stores the time, so the hold is measured from there and any
        // tilt makes it start again.
        currentlyFlat = true;
        startedFlatTime = now;
    } else if (now - startedFlatTime >= kHoldFlatSeconds)
        return manager->SwapState(std::make_unique<Gameplay>(mode));
    // The timeout starts play even if the controller is never held flat. The return above keeps
    // one update from swapping twice.
    if (now - stateStartedTime >= kTimeoutSeconds)
        manager->SwapState(std::make_unique<Gameplay>(mode));
}

ExitResult ControllerHelp::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

} // namespace Marblo
