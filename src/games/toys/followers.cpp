/*
 * Moves an object after its target, by an eased share or at a fixed offset; without a target it
 * stays put.
 */
#include "games/toys/followers.h"

#include "engine/math/rotation.h"

#include <algorithm>

namespace games {

void SmoothCameraFollow::onLateUpdate() {
    if (!_followTarget)
        return;
    const engine::Vec3 own = object().position();
    // From 10 units away, a share of 0.1 moves 1 unit, then 0.9; the clamp prevents overshooting.
    object().setPosition(own + (_followTarget->position() - own) * std::clamp(_followLerp, 0.0f, 1.0f));
    object().setRotation(engine::blend(object().rotation(), _followTarget->rotation(), _followLerp));
}

void FollowScript::onUpdate() {
    if (FollowMe)
        object().setPosition(FollowMe->position() + engine::Vec3{0, 0, 1});
}

} // namespace games
