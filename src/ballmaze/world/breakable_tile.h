#pragma once

#include "ballmaze/world/map_object.h"

namespace Marblo {

namespace MapObjects {
/// Cracks a moment after the ball rolls onto it, then shrinks away and lets the ball fall.
class BreakableTile : public MapObject {
public:
    float BreakDelayTime = 0.5f;
    float HideRenderableStartTime = 0.15f;
    float HideRenderableShrinkTime = 0.25f;
    bool IsBroken = false;

    void onTriggerEnter3D(engine::Collider3D& other) override;
    void Reset() override;

private:
    engine::Routine breakAway();
    engine::Routine shrinkAway();
    engine::TaskId breaking_{}, shrinking_{};
};
} // namespace MapObjects
using MapObjects::BreakableTile;

} // namespace Marblo
