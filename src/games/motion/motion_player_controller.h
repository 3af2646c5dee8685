#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "games/motion/camera_moves.h"
#include "games/motion/motion_setup.h"

namespace games::motion {

/// A player's piece: it follows the board across the lane between its bounds, banks as it moves, and picks up
/// what it touches.
class MotionPlayerController : public engine::Component {
public:
    engine::Handle<CameraTargetMover> cameraTarget;             ///< Optional: only one piece steers the camera.
    engine::Handle<engine::Object> _playerBody;                 ///< The part that banks.
    float _hFullRotationAmount = 30, _vFullRotationAmount = 20; ///< Degrees at full tilt.
    engine::Vec3 _hRotationAxis{0, 0, 1}, _vRotationAxis{1, 0, 0};
    float _distanceToFullRotation = 0.1f; ///< Of lane position, in one frame, that banks it fully.
    float _maxSpeedReference = 2;         ///< How fast the bank eases back, per second.
    float _damagedAnimationDuration = 1;  ///< Seconds.
    bool isPlayer2 = false;

    bool initialized() const { return initialized_; }
    float lanePosition() const { return current_; }
    float tilt() const { return tilt_; }

    void Initialize(const OrientationConfig& orientation);
    /// From -1 at the min bound to 1 at the max bound.
    void SetLanePosition(float position);

    void onUpdate() override;
    void onTriggerEnter3D(engine::Collider3D& other) override;

private:
    void updateTilt(float frameTime);
    engine::Routine damaged();

    bool initialized_ = false;
    engine::Vec3 min_, max_;
    float current_ = 0, previous_ = 0, tilt_ = 0;
};

} // namespace games::motion
