#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/rotation.h"
#include "engine/scene/object.h"

#include <vector>

namespace Marblo {

namespace MapObjects {
/// Turns its object by a random number of quarter turns, so that repeated scenery does not look tiled.
class RandomRotation : public engine::Component {
public:
    void onStart() override;
};
} // namespace MapObjects
using MapObjects::RandomRotation;

namespace MapObjects {
/// Knocks and clinks as hard as the object was hit.
class AudioOnCollision : public engine::Component {
public:
    float MinImpulseMagnitude = 1;
    float MaxImpulseMagnitude = 12;
    std::vector<engine::AudioClip> AudioClips;
    engine::Handle<engine::AudioSource> source;
    double disableAtTime = 0; ///< Real seconds.

    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter3D(const engine::Collision3D& hit) override;
    void onTriggerEnter3D(engine::Collider3D& other) override;

private:
    void playRandom();
    float volume_ = 1;
};
} // namespace MapObjects
using MapObjects::AudioOnCollision;

namespace MapObjects {
/// Lets an effect's animation remove it when it has played.
class DestroyByAnimation : public engine::Component {
public:
    void AnimationDone() { object().destroy(); }
};
} // namespace MapObjects
using MapObjects::DestroyByAnimation;

namespace MapObjects {
/// Turns the backdrop slowly, in real time, so that it moves in the paused menus too.
class RotateBackground : public engine::Component {
public:
    engine::Vec3 rotation{0, 4, 0}; ///< Degrees a second, as Euler angles.
    engine::Quat quat{};

    void onStart() override;
    void onUpdate() override;
};
} // namespace MapObjects
using MapObjects::RotateBackground;

} // namespace Marblo
