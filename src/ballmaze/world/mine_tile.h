#pragma once

#include "ballmaze/world/map_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

#include <vector>

namespace Marblo {

namespace MapObjects {
/// Arms when the ball rolls off it, then its launch animation sets it off.
class MineTile : public MapObject {
public:
    static constexpr float TotalCooldownTime = 1;

    engine::Handle<engine::Object> Mine;
    engine::Template ExplosionTemplate, ShrapnelTemplate;
    int DamageAmount = 0;
    float Cooldown = 0;
    float ExplosionForce = 8, ExplosionRadius = 2, UpwardsModifier = 0.2f;
    engine::AudioClip LaunchMineAudio;
    std::vector<engine::AudioClip> ExplosionAudio;

    void onStart() override;
    void onStep() override;
    void onTriggerExit3D(engine::Collider3D& other) override;
    void Reset() override;
    /// Called by the launch animation.
    void ExplodeMine();

private:
    void finishCooldown();
};
} // namespace MapObjects
using MapObjects::MineTile;

} // namespace Marblo
