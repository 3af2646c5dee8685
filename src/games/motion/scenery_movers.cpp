/*
 * Holds small scene behaviours that play sounds, remove objects and animate scenery. The two sine
 * movers add a wave to a pose recorded at start, so their offsets do not pile up, whereas
 * RotateTransform builds on its current rotation each frame.
 */
#include "games/motion/scenery_movers.h"

#include "engine/graphics/camera.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider_3d.h"
#include "engine/services/time.h"

#include <cmath>

namespace games::motion {

void AudioManager::PlayEffect(const engine::AudioClip& clip) {
    if (clip)
        engine::playOnce(clip);
}

void ObjectDestroyer::onTriggerEnter3D(engine::Collider3D& other) {
    engine::Object& thing = other.object();
    if (_tagToDestroy.empty() || thing.tag == _tagToDestroy)
        thing.destroy();
}

void RotateTransform::onUpdate() {
    object().setLocalRotation(object().localRotation() *
                              engine::turnAbout(_rotationAxis, _rotationSpeed * engine::time().delta()));
}

void SineRotator::onUpdate() {
    // time_ is the phase in radians, so at speed 1 a full swing takes about 6.28 s, and a change
    // of speed causes no jump.
    time_ += engine::time().delta() * _speed;
    object().setLocalRotation(engine::fromEuler(startAngles_ + _rotation * std::sin(time_)));
}

void SineTranslator::onUpdate() {
    time_ += engine::time().delta() * _speed;
    object().setLocalPosition(start_ + _translation * std::sin(time_));
}

void LookAtCamera::onLateUpdate() {
    if (const engine::Camera* camera = engine::Camera::main())
        object().setRotation(engine::lookRotation(object().position() - camera->object().position()));
}

} // namespace games::motion
