#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Marblo {

class PlayerController;

/// Follows the ball during play, and glides over the map in the menus and the editor.
class CameraController : public engine::Component {
public:
    enum class CameraMode { Gameplay = 0, Menu = 1, Editor = 2, Dragging = 3 };

    static inline const engine::Vec3 kUpVector{0, 1, 1};
    static constexpr float kVRHeightFactor = 0.75f; ///< Declared; not applied.

    float ViewAngle = -40; ///< Degrees.
    float ViewDistance = 10;
    float EditorScrollSpeed = 8; ///< Units a second.
    float CameraZoom = 0.05f;    ///< The share of the remaining way covered in a frame.
    float CameraFocusHeight = 0.5f;
    CameraMode mode = CameraMode::Menu;
    engine::Vec3 editorCam{};
    engine::Vec3 pinnedLocation{};
    engine::Handle<PlayerController> player;
    bool MouseControlsEditorCamera = false;

    void PanCamera(engine::Vec3 direction);
    void MoveCameraTo(engine::Vec3 newPos) { editorCam = newPos; }
    /// Up and behind the point looked at.
    engine::Vec3 offsetDirection() const;

    void onLateUpdate() override;

private:
    void follow();
    void drag();
    void glide();
};

} // namespace Marblo
