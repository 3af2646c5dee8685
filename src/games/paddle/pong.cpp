/*
 * Launches a ball from the centre in a random direction and turns a paddle to match the direction
 * of the tilt. The ball counts a return for each collision and a miss when it gets too far out,
 * after which RandomDirection starts it again.
 */
#include "games/paddle/pong.h"

#include "core/navigation/master_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/services/random.h"
#include "engine/services/time.h"
#include "input/tilt/accel_manager_new.h"

#include <cmath>

namespace games {

void PongBall::onStart() {
    RandomDirection();
}

void PongBall::onUpdate() {
    const engine::Vec3 at = object().localPosition();
    // Measured in the plane from the parent's origin, without z. The relaunch puts the ball back
    // at the centre, so one escape counts as one miss.
    if (glm::length(engine::Vec2(at)) > maxDistance) {
        ++misses;
        RandomDirection();
    }
}

void PongBall::onCollisionEnter(const engine::Collision2D&) {
    ++returns;
    engine::playOnce(engine::AudioClip("paddle/hit"), 0.7f);
}

void PongBall::RandomDirection() {
    object().setLocalPosition({0, 0, object().localPosition().z});
    auto& body = object().require<engine::Body2D>();
    // The old motion is cleared because the force below adds to whatever velocity the body still
    // has.
    body.velocity = {};
    body.angularVelocity = 0;
    // A point in the unit circle, which is never quite the centre.
    engine::Vec2 heading;
    auto& random = engine::random();
    do
        heading = {random.between(-1, 1), random.between(-1, 1)};
    while (glm::length(heading) > 1 || glm::length(heading) < 1e-3f);
    body.addForce(glm::normalize(heading) * ballSpeed);
}

void PaddleScript::onUpdate() {
    const engine::Vec2 tilt = input::AccelManagerNew::getClampedAngleAsRatio();
    // With x given first, the angle is measured from straight up: a tilt of (0, 1) gives 0 degrees
    // and (1, 0) gives -90 after the sign change.
    const engine::Quat target =
        engine::turnAbout(engine::axis::forward, -engine::toDegrees(std::atan2(tilt.x, tilt.y)));
    // Capped at 1 so that a long frame ends on the target: at speed 10, a frame of 0.02 s covers
    // 0.2 of the way, while 0.2 s would give 2.
    const float share = std::min(engine::time().delta() * PaddleSpeed, 1.0f);
    object().setLocalRotation(engine::blendSpherical(object().localRotation(), target, share));
}

void PongManager::exit() {
    core::MasterManager::changeScene(core::ScenesStrings::Admin);
}

} // namespace games
