#pragma once

#include "ballmaze/world/map_object.h"

namespace Marblo {

namespace MapObjects {
/// A button in the floor: the first thing to press it toggles every switchable tile; releasing toggles nothing.
class SwitchTile : public MapObject {
public:
    int DownCount = 0;

    void onStart() override { DownCount = 0; }
    void onTriggerEnter3D(engine::Collider3D& other) override;
    void onTriggerExit3D(engine::Collider3D& other) override;
    void Reset() override;
};
} // namespace MapObjects
using MapObjects::SwitchTile;

namespace MapObjects {
/// Spikes that hurt and throw the ball while they are up; a switch raises or lowers them.
class SwitchableSpikesTile : public MapObject, public ISwitchable {
public:
    bool EnabledAtStart = true;
    int DamageAmount = 1;
    float ExplosionForce = 8, ExplosionRadius = 1, ExplosionUpwardsModifier = -0.5f;
    bool SpikesActive = false;
    /// What the spikes hit with; switched off while they are down.
    engine::Handle<engine::Collider3D> SpikesCollider;

    void onStart() override;
    void onTriggerEnter3D(engine::Collider3D& other) override { strike(other); }
    void onCollisionEnter3D(const engine::Collision3D& hit) override { strike(hit.other); }
    void OnSwitchTriggered() override;
    void Reset() override { ForceState(EnabledAtStart); }
    void ForceState(bool up);

private:
    void SetState(bool up);
    void strike(engine::Collider3D& other);
};
} // namespace MapObjects
using MapObjects::SwitchableSpikesTile;

} // namespace Marblo
