#pragma once

#include "ballmaze/world/input_controllers.h"
#include "engine/physics/body_3d.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Marblo {

/// The ball: the input pushes it every physics step; it dies below the map or without hit points, and the map resets
/// after a delay.
class PlayerController : public engine::Component {
public:
    static constexpr float kFallLimit = -10;
    static constexpr int kInitialHitPoints = 3;
    static constexpr float kMaxSpeed = 20; ///< Declared; no limit is applied.
    static constexpr float kMaxSpeedSquared = 400;

    std::unique_ptr<BasePlayerController> inputController;
    engine::Template OnFallSpawn;
    float RespawnTime = 1; ///< Seconds of game time from death to the reset.
    bool IsProcessingDeath = false;
    int HitPoints = kInitialHitPoints;

    bool ReachedGoal() const { return reachedGoal_; }
    void HandleGoalCollision() { reachedGoal_ = true; }
    void Hit(int damageAmount);
    void EndGame();

    void onStart() override;
    void onStep() override;

private:
    engine::Routine resetAfterDelay();
    bool reachedGoal_ = false;
};

namespace Ball {
/// Drag that tiles stack on the ball: the largest applied value holds.
class AdjustableDrag : public engine::Component {
public:
    float OriginalDrag = 0;
    std::vector<float> AppliedDrags;
    engine::Handle<engine::Body3D> body;

    void onCreate() override;
    void ApplyDrag(float newDrag);
    void RemoveDrag(float oldDrag);
};
} // namespace Ball
using Ball::AdjustableDrag;

} // namespace Marblo
