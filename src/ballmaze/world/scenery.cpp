/*
 * Small scenery behaviours that work independently: a quarter-turn rotation at start, impact
 * sounds and a turning backdrop. The impact sound keeps its audio source switched off between
 * sounds: a contact switches it on and starts a clip, and the per-frame update switches it off
 * once the clip's time has passed. The backdrop takes its frame time from the main game and stands
 * still without one.
 */
#include "ballmaze/world/scenery.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/scene_utilities.h"
#include "ballmaze/world/tile_kit.h"
#include "engine/physics/collider_3d.h"
#include "engine/services/random.h"
#include "engine/services/time.h"

#include <algorithm>

namespace Marblo {

void RandomRotation::onStart() {
    constexpr float quarterTurn = 90;
    object().rotate({0, quarterTurn * static_cast<float>(engine::random().integer(0, 4)), 0});
}

void AudioOnCollision::onStart() {
    source = object().getOrAdd<engine::AudioSource>();
    source->setEnabled(false);
}

void AudioOnCollision::onUpdate() {
    if (source && source->enabled() && engine::time().realNow() >= disableAtTime)
        source->setEnabled(false);
}

void AudioOnCollision::onCollisionEnter3D(const engine::Collision3D& hit) {
    if (hit.impulse < MinImpulseMagnitude)
        return;
    // Maps the impulse linearly to 0..1. With the default limits of 1 and 12, an impulse of 6.5
    // gives 5.5 / 11 = 0.5, and 12 or more gives 1. Trigger contacts carry no impulse and reuse
    // the last volume set here.
    volume_ = std::clamp((hit.impulse - MinImpulseMagnitude) / (MaxImpulseMagnitude - MinImpulseMagnitude), 0.0f, 1.0f);
    playRandom();
}

void AudioOnCollision::onTriggerEnter3D(engine::Collider3D&) {
    playRandom();
}

void AudioOnCollision::playRandom() {
    if (!source)
        return;
    source->setEnabled(true);
    source->volume = volume_ * tile_kit::effectsGain();
    const engine::AudioClip clip = PlayRandom(*source, AudioClips);
    if (!clip) {
        source->setEnabled(false);
        return;
    }
    // Real time, to match the check in onUpdate. A new clip replaces the deadline of the one
    // before.
    disableAtTime = engine::time().realNow() + clip.length();
}

void RotateBackground::onStart() {
    // Converted once, so a later change to rotation has no effect on the turning.
    quat = engine::fromEuler(rotation);
    if (CommonData::inVrMode)
        remove();
}

void RotateBackground::onUpdate() {
    if (!CommonData::mainGame)
        return;
    const engine::Quat current = object().rotation();
    // quat is one second's turn, and the blend takes the part of it that has elapsed: 0.02 s at 4
    // degrees a second is about 0.08 degrees.
    const float share = CommonData::mainGame->TimeSinceLastUpdate();
    object().setRotation(engine::blend(current, current * quat, share));
}

} // namespace Marblo
