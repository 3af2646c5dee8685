/*
 * Moves a player's piece along the line between two bounds from a sensor reading, banks its body
 * and reacts to what it touches. Each frame onUpdate hands the reading to SetLanePosition, which
 * keeps the last position in previous_, places the piece, steers the optional camera target and
 * then derives the tilt from the difference. Initialize has to run first, since onUpdate returns
 * early until it has. Contacts arrive through the trigger callback and are passed on to the
 * GameManager.
 */
#include "games/motion/motion_player_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider_3d.h"
#include "engine/services/time.h"
#include "games/motion/game_manager.h"
#include "games/motion/pickups.h"
#include "input/motion/vimo_config_manager.h"

#include <algorithm>
#include <cmath>

namespace games::motion {
namespace {

constexpr float nearlyLevel = 1e-4f;

float sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

void MotionPlayerController::Initialize(const OrientationConfig& orientation) {
    if (const MinMaxTransformPair* bounds = orientation.playerMovementBounds.get(); bounds && bounds->holdsBoth()) {
        min_ = bounds->Min->position();
        max_ = bounds->Max->position();
    } else {
        // Without both bounds the two ends coincide, so the piece stays where it stands at every
        // lane position.
        min_ = max_ = object().position();
    }
    if (cameraTarget && orientation.cameraMovementBounds && orientation.cameraMovementBounds->holdsBoth())
        cameraTarget->SetTransforms(orientation.cameraMovementBounds->Min, orientation.cameraMovementBounds->Max);
    initialized_ = true;
}

void MotionPlayerController::onUpdate() {
    const GameManager* game = GameManager::Instance.get();
    // Returning here also leaves previous_, current_ and tilt_ as they were, so the bank freezes
    // during a pause.
    if (!initialized_ || !game || game->IsPaused || game->MovementSpeed <= 0)
        return;
    // With no configured sensor the reading is 0, which is the middle of the lane.
    const float position =
        input::VimoConfigManager::IsConfigured() ? input::VimoConfigManager::Instance->GetSensorPosition(isPlayer2) : 0;
    SetLanePosition(position);
}

void MotionPlayerController::SetLanePosition(float position) {
    previous_ = current_;
    current_ = std::clamp(position, -1.0f, 1.0f);
    // Maps -1..1 onto 0..1 first: a lane position of 0.5 gives 0.75, three quarters of the way
    // from min_ to max_.
    object().setPosition(min_ + (max_ - min_) * engine::clamp01((current_ + 1) / 2));
    if (cameraTarget)
        cameraTarget->SetLerpValue(current_);
    updateTilt(engine::time().delta());
}

void MotionPlayerController::updateTilt(float frameTime) {
    const float change = (previous_ - current_) / _distanceToFullRotation;
    float next = tilt_ + change;
    // False when the tilt starts from exactly level or changes sides, so the change then counts
    // once with no easing. From level, a move of 0.05 with a full distance of 0.1 gives a tilt of
    // -0.5. At rest afterwards, a frame of 0.02 s at reference speed 2 eases it by 0.04 to -0.46;
    // the cap at the current tilt keeps the easing from overshooting level.
    if (tilt_ * next > 0) {
        // Moving on counts twice, and the bank eases back towards level at the reference speed.
        const float easing =
            std::abs(tilt_) < nearlyLevel
                ? 0
                : change - std::min(std::abs(_maxSpeedReference * frameTime), std::abs(tilt_)) * sign(tilt_);
        next += easing;
    }
    tilt_ = std::clamp(next, -1.0f, 1.0f);
    if (!_playerBody)
        return;
    const GameManager* game = GameManager::Instance.get();
    const bool horizontal = !game || game->CurrentConfig.IsHorizontalGame();
    const float full = horizontal ? _hFullRotationAmount : _vFullRotationAmount;
    // Tilt -1..1 becomes -full..full degrees: 0.5 with a full amount of 30 gives 15.
    const float angle = engine::blend(-full, full, (tilt_ + 1) / 2);
    _playerBody->setLocalRotation(engine::fromEuler(angle * (horizontal ? _hRotationAxis : _vRotationAxis)));
}

void MotionPlayerController::onTriggerEnter3D(engine::Collider3D& other) {
    GameManager* game = GameManager::Instance.get();
    if (!game)
        return;
    engine::Object& thing = other.object();
    // The collected and collided checks keep an object that is already playing its ending from
    // counting again.
    if (auto* collectable = thing.getInParents<Collectable>(); collectable && !collectable->collected()) {
        // It rides along with the piece while it plays out.
        collectable->object().setParent(&object());
        game->OnCollect(*collectable);
    } else if (auto* hazard = thing.getInParents<Hazard>(); hazard && !hazard->collided()) {
        game->OnCollideHazard(*hazard);
        hazard->OnCollided();
        start(damaged());
    }
}

engine::Routine MotionPlayerController::damaged() {
    engine::Animator* animator = object().getInChildren<engine::Animator>();
    if (animator)
        animator->setFlag("Damaged", true);
    co_await engine::seconds(_damagedAnimationDuration);
    if (animator)
        animator->setFlag("Damaged", false);
}

} // namespace games::motion
