#include "games/runner/camera_controller.h"

#include "engine/graphics/environment.h"
#include "engine/services/random.h"
#include "engine/services/time.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_player_controller.h"
#include "games/runner/tetro_ui_manager.h"

namespace games::runner {

void CameraController::onCreate() {
    // A scene left during a turn would otherwise leave the next one frozen, with its pieces vanishing.
    isCameraRotateFinish = true;
}

void CameraController::onStart() {
    if (cam && !colors.empty()) {
        const engine::Color background = engine::random().pick(colors);
        cam->background = background;
        if (auto* air = cam->object().get<engine::Environment>()) {
            air->fog.color = background;
            air->sky.horizon = background;
        }
    }
    if (cam && target)
        cam->object().lookAt(target->position());
    start(RotateCamera());
}

bool CameraController::turnIsDue() const {
    const ScoreManager* scores = ScoreManager::Instance.get();
    const int score = scores ? scores->Score : 0;
    return UIManager && score != 0 && score % UIManager->scoreToRotateCamera == 0 && !TetroPlayerController::gameOver &&
           enableCheck;
}

void CameraController::setTouch(bool disabled) const {
    if (playerController)
        playerController->touchDisable = disabled;
}

void CameraController::step(float& angle) const {
    const float turn = rotateSpeed * engine::time().delta();
    if (cam && target)
        cam->object().rotateAround(target->position(), engine::axis::up, turn);
    angle += turn;
}

engine::Routine CameraController::RotateCamera() {
    while (true) {
        if (!turnIsDue()) {
            co_await engine::nextFrame();
            continue;
        }
        startToRotateCamera = true;
        isCameraRotateFinish = false;
        enableCheck = false;
        if (SoundManager::Instance)
            SoundManager::Instance->PlaySound(SoundManager::Instance->cameraRotate);
        setTouch(true);
        // The last step is not trimmed, so a turn may pass the quarter by one frame's share.
        for (float angle = 0; angle < rotateAngle;) {
            step(angle);
            co_await engine::nextFrame();
        }
        // A piece that was lost during the turn stays out of the player's hands.
        setTouch(TetroPlayerController::gameOver);
        startToRotateCamera = false;
        isCameraRotateFinish = true;
        start(WaiAndEnableCheck(timToEnableCheck));
        co_await engine::nextFrame();
    }
}

engine::Routine CameraController::WaiAndEnableCheck(float delay) {
    co_await engine::seconds(delay);
    enableCheck = true;
}

} // namespace games::runner
