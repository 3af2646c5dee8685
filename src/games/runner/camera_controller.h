#pragma once

#include "engine/graphics/camera.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace games::runner {

class TetroPlayerController;
class TetroUIManager;

/// Swings the camera a quarter turn round the play area whenever the score reaches the turn threshold.
class CameraController : public engine::Component {
public:
    static constexpr float rotateAngle = 90; ///< Degrees a turn.

    /// False while a turn is under way, app-wide. Each new scene starts with it true.
    static inline bool isCameraRotateFinish = true;

    engine::Handle<TetroPlayerController> playerController;
    engine::Handle<TetroUIManager> UIManager;
    engine::Handle<engine::Object> target; ///< What the camera looks at and turns round.
    engine::Handle<engine::Camera> cam;
    bool startToRotateCamera = false;
    float rotateSpeed = 90;            ///< Degrees a second.
    std::vector<engine::Color> colors; ///< One is drawn for the background.
    bool enableCheck = true;
    float timToEnableCheck = 5; ///< Seconds after a turn before the next may start.

    void onCreate() override;
    void onStart() override;

    engine::Routine RotateCamera();
    engine::Routine WaiAndEnableCheck(float delay);

private:
    bool turnIsDue() const;
    void setTouch(bool disabled) const;
    void step(float& angle) const;
};

} // namespace games::runner
