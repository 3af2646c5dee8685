/*
 * Places the camera rig's parts: CameraTargetMover blends its object between two local placements,
 * while ScreenShake offsets its own from a stored resting place.
 */
#include "games/motion/camera_moves.h"

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/services/random.h"
#include "engine/services/time.h"

namespace games::motion {
namespace {

constexpr float middle = 0.5f;

// Draws points from the enclosing cube until one falls inside the sphere, about one in two, which
// keeps the spread even.
engine::Vec3 insideUnitSphere(engine::Random& random) {
    while (true) {
        const engine::Vec3 point{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace

void CameraTargetMover::SetTransforms(engine::Handle<engine::Object> min, engine::Handle<engine::Object> max) {
    _minTransform = min;
    _maxTransform = max;
    SetLerpValue(middle);
}

void CameraTargetMover::SetLerpValue(float value) {
    if (!_minTransform || !_maxTransform)
        return;
    const float share = engine::clamp01((value + 1) / 2);
    object().setLocalPosition(engine::blend(_minTransform->localPosition(), _maxTransform->localPosition(), share));
    object().setLocalRotation(
        engine::blendSpherical(_minTransform->localRotation(), _maxTransform->localRotation(), share));
}

void ScreenShake::onUpdate() {
    if (timeRemaining_ <= 0)
        return;
    timeRemaining_ -= engine::time().delta();
    if (timeRemaining_ > 0) {
        // The offset starts from the resting place, not the current one, so jolts never add up to
        // a drift. Initialize must have stored that place first.
        object().setLocalPosition(rest_ + insideUnitSphere(random_) * _shakeAmount);
        return;
    }
    timeRemaining_ = 0;
    object().setLocalPosition(rest_);
}

} // namespace games::motion
