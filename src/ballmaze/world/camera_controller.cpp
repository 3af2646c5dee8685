/*
 * Places the camera once a frame, after the updates, in the way the current mode asks for.
 * Gameplay follows the ball directly, while Editor and Menu glide towards editorCam, the shared
 * focus point that panning and dragging move.
 */
#include "ballmaze/world/camera_controller.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/player_controller.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/services/input.h"

namespace Marblo {

engine::Vec3 CameraController::offsetDirection() const {
    // Gives a unit vector from the focus to the camera. A ViewAngle of -30 makes the angle 30
    // degrees and the result about {0, 0.5, -0.87}: above the focus and behind it along z.
    const float angle = glm::radians(-ViewAngle);
    return {0, std::sin(angle), -std::cos(angle)};
}

void CameraController::PanCamera(engine::Vec3 direction) {
    // Without a main game the time is 0, so the focus stays put.
    const float seconds = CommonData::mainGame ? CommonData::mainGame->TimeSinceLastUpdate() : 0;
    editorCam += EditorScrollSpeed * direction * seconds;
}

void CameraController::onLateUpdate() {
    switch (mode) {
    case CameraMode::Gameplay:
        follow();
        break;
    case CameraMode::Dragging:
        drag();
        break;
    case CameraMode::Editor: {
        using engine::Key;
        const engine::Input& keys = engine::input();
        if (keys.held(Key::Up) || keys.held(Key::W))
            PanCamera({0, 0, 1});
        if (keys.held(Key::Down) || keys.held(Key::S))
            PanCamera({0, 0, -1});
        if (keys.held(Key::Left) || keys.held(Key::A))
            PanCamera({-1, 0, 0});
        if (keys.held(Key::Right) || keys.held(Key::D))
            PanCamera({1, 0, 0});
        glide();
        break;
    }
    case CameraMode::Menu:
        glide();
        break;
    }
}

void CameraController::follow() {
    if (!player)
        player = engine::find<PlayerController>();
    if (!player)
        return;
    const engine::Vec3 ball = player->object().position();
    const engine::Vec3 d = offsetDirection();
    // The height builds on CameraFocusHeight and not on the ball's own, so the camera does not bob
    // or drop with the ball.
    object().setPosition(
        {ball.x + ViewDistance * d.x, CameraFocusHeight + ViewDistance * d.y, ball.z + ViewDistance * d.z});
    if (!CommonData::inVrMode)
        object().lookAt(ball, kUpVector);
}

void CameraController::drag() {
    const auto* camera = object().getInChildren<engine::Camera>();
    if (!camera)
        return;
    const engine::Input& pointer = engine::input();
    const auto hit = CommonData::kZeroPlane.meet(camera->view().rayThrough(pointer.pointer()));
    if (!hit)
        return;
    if (pointer.pointerPressed())
        pinnedLocation = *hit;
    else if (pointer.pointerHeld()) {
        // Moving the camera by this difference brings the pinned point back under the pointer.
        // With the pin at x = 3 and the hit at x = 5 it moves by -2, and the same ray then meets x
        // = 3 again, so the pin needs no update.
        const engine::Vec3 delta = pinnedLocation - *hit;
        object().move(delta);
        // The focus moves along, so a later glide does not pull the camera back to where the drag
        // began.
        editorCam += delta;
    }
}

void CameraController::glide() {
    const engine::Vec3 d = offsetDirection();
    const engine::Vec3 target = editorCam + ViewDistance * d;
    // Each call closes the share CameraZoom of the gap: at 0.1, a gap of 10 shrinks to 9.
    const engine::Vec3 position = target * CameraZoom + object().position() * (1 - CameraZoom);
    object().setPosition(position);
    // Looking along -d from the new position, not at the focus, keeps the angle steady while the
    // camera is still catching up.
    if (!CommonData::inVrMode)
        object().lookAt(position - d, kUpVector);
}

} // namespace Marblo
