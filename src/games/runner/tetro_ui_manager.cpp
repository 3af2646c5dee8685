/*
 * Turns the state of the run into points, labels and end-of-game buttons. A repeating task adds
 * the points, while the frame update copies the score and coin managers' values into whichever
 * labels are set. That update also watches two flags kept elsewhere: the camera's turn, which
 * raises both thresholds, and the static gameOver, which brings up the buttons after a delay.
 */
#include "games/runner/tetro_ui_manager.h"

#include "engine/scene/scenes.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_player_controller.h"

namespace games::runner {
namespace {

void setShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

} // namespace

void TetroUIManager::onCreate() {
    // Before any start, so that nothing of this run sees the last run's score.
    if (ScoreManager::Instance)
        ScoreManager::Instance->Reset();
}

void TetroUIManager::onStart() {
    setShown(muteButton, false);
    setShown(unMuteButton, false);
    setShown(replayButton, false);
    every(0, tickPeriod, engine::bind(*this, &TetroUIManager::tick));
}

void TetroUIManager::tick() {
    const bool running = groundManager && groundManager->finishMoveGround && !TetroPlayerController::gameOver &&
                         !(cameraController && cameraController->startToRotateCamera);
    if (running && ScoreManager::Instance)
        ScoreManager::Instance->AddScore(1);
}

void TetroUIManager::onUpdate() {
    if (const ScoreManager* scores = ScoreManager::Instance.get()) {
        if (score)
            score->text = std::to_string(scores->Score);
        if (bestScore)
            bestScore->text = std::to_string(scores->HighScore);
    }
    if (gold && CoinManager::Instance)
        gold->text = std::to_string(CoinManager::Instance->Coins);

    // The turn flag can stay set for many frames, so enableCheck lets the first one raise the
    // thresholds, 15 to 30 and 20 to 40, and blocks the rest. A turn that outlasts guardWait would
    // raise them a second time.
    if (cameraController && cameraController->startToRotateCamera && enableCheck) {
        enableCheck = false;
        scoreToScaleGround += scoreToScaleGroundIncrease;
        scoreToRotateCamera += scoreToRotateCameraIncrease;
        start(WaitAndEnableCheck());
    }
    // Without the pending test, each frame after the end would book another EnableButton.
    if (TetroPlayerController::gameOver && !isPending(buttons_))
        buttons_ = after(buttonDelay, &TetroUIManager::EnableButton);
}

engine::Routine TetroUIManager::WaitAndEnableCheck() {
    // Set again, so that the thresholds grow at every turn and the turns come evenly.
    co_await engine::seconds(guardWait);
    enableCheck = true;
}

void TetroUIManager::showFace(bool muted) {
    setShown(muteButton, muted);
    setShown(unMuteButton, !muted);
}

void TetroUIManager::EnableButton() {
    setShown(replayButton, true);
    showFace(SoundManager::IsMuted());
}

void TetroUIManager::SoundClick() {
    // Read before ToggleMute flips the state, hence the negation.
    showFace(!SoundManager::IsMuted());
    if (SoundManager* sounds = SoundManager::Instance.get()) {
        sounds->ToggleMute();
        sounds->PlaySound(sounds->hitButton);
    }
}

void TetroUIManager::ReplayButton() {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlaySound(sounds->hitButton);
    engine::scenes().reload();
}

} // namespace games::runner
