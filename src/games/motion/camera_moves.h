#pragma once

#include "engine/scene/object.h"
#include "engine/services/random.h"

namespace games::motion {

/// Keeps the camera between two points as the piece moves, so the view leans with the player. It reads their local
/// placements, so that a shake of the rig above it adds to them.
class CameraTargetMover : public engine::Component {
public:
    engine::Handle<engine::Object> _minTransform, _maxTransform;

    void SetTransforms(engine::Handle<engine::Object> min, engine::Handle<engine::Object> max);
    /// From -1 at the min point to 1 at the max point.
    void SetLerpValue(float value);
};

/// Jolts its object about its resting place for a moment when the piece is hit.
class ScreenShake : public engine::Component {
public:
    float _shakeDuration = 0.3f; ///< Seconds.
    float _shakeAmount = 2;      ///< World units at most.

    float timeRemaining() const { return timeRemaining_; }
    void Initialize() { rest_ = object().localPosition(); }
    void Shake() { timeRemaining_ = _shakeDuration; }

    void onUpdate() override;

private:
    float timeRemaining_ = 0;
    engine::Vec3 rest_;
    engine::Random random_{0x5eed}; ///< Its own, so that a shake never changes the course of a game.
};

} // namespace games::motion
