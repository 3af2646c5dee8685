#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/rotation.h"
#include "engine/scene/object.h"

namespace games::motion {

/// Plays one-off sounds for the game's pick-ups and hazards.
class AudioManager : public engine::Component {
public:
    /// The last one created.
    static inline engine::Handle<AudioManager> Instance;

    /// Plays it once; an empty clip plays nothing.
    void PlayEffect(const engine::AudioClip& clip);

    void onCreate() override { Instance = *this; }
};

/// Removes what scrolls into it, such as what the piece missed, once it is behind the camera.
class ObjectDestroyer : public engine::Component {
public:
    std::string _tagToDestroy; ///< Empty: anything.

    void onTriggerEnter3D(engine::Collider3D& other) override;
};

/// Keeps turning, like a wheel or a propeller.
class RotateTransform : public engine::Component {
public:
    engine::Vec3 _rotationAxis{0, 1, 0};
    float _rotationSpeed = 90; ///< Degrees a second.

    void onUpdate() override;
};

/// Rocks back and forth about its starting angles, like a buoy.
class SineRotator : public engine::Component {
public:
    engine::Vec3 _rotation{0, 0, 10}; ///< Degrees to each side, per axis.
    float _speed = 1;                 ///< Radians of the wave a second.

    void onStart() override { startAngles_ = engine::toEuler(object().localRotation()); }
    void onUpdate() override;

private:
    engine::Vec3 startAngles_;
    float time_ = 0;
};

/// Bobs about its starting place.
class SineTranslator : public engine::Component {
public:
    engine::Vec3 _translation{0, 0.5f, 0}; ///< World units to each side, per axis.
    float _speed = 1;

    void onStart() override { start_ = object().localPosition(); }
    void onUpdate() override;

private:
    engine::Vec3 start_;
    float time_ = 0;
};

/// Turns to face the camera, like a cloud drawn flat.
class LookAtCamera : public engine::Component {
public:
    void onLateUpdate() override;
};

} // namespace games::motion
