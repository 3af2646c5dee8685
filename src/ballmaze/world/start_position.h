#pragma once

#include "ballmaze/world/map_object.h"
#include "engine/math/vector.h"

namespace Marblo {

namespace MapObjects {
/// Spawns the ball above itself while the game runs, and takes it away when it does not or the map resets.
class StartPosition : public MapObject {
public:
    static inline const engine::Vec3 kStartOffset{0, 2, 0};

    void onStep() override;
    void Reset() override;
};
} // namespace MapObjects
using MapObjects::StartPosition;

namespace MapObjects {
/// Tells the ball that it has arrived.
class GoalTile : public MapObject {
public:
    void onTriggerEnter3D(engine::Collider3D& other) override;
};
} // namespace MapObjects
using MapObjects::GoalTile;

} // namespace Marblo
