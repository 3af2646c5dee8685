#pragma once

#include "ballmaze/world/map_object.h"

namespace Marblo {

namespace MapObjects {
/// Pushes the ball along the tile's forward axis while it is on it; one tile pushes in a step.
class AccelerationTile : public MapObject {
public:
    float Acceleration = 14;
    static inline bool actedThisStep = false;

    void onStart() override;
    void onStep() override { actedThisStep = false; }
    void onTriggerStay3D(engine::Collider3D& other) override;
};
} // namespace MapObjects
using MapObjects::AccelerationTile;

namespace MapObjects {
/// Sand: slows whatever carries an adjustable drag while it is on it.
class DragTile : public MapObject {
public:
    float Drag = 5;

    void onStart() override;
    void onTriggerEnter3D(engine::Collider3D& other) override;
    void onTriggerExit3D(engine::Collider3D& other) override;
};
} // namespace MapObjects
using MapObjects::DragTile;

namespace MapObjects {
/// A spring that throws the ball up; one tile throws in a step.
class JumpTile : public MapObject {
public:
    float JumpVelocity = 5;
    static inline bool actedThisStep = false;

    void onStart() override;
    void onStep() override { actedThisStep = false; }
    void onTriggerEnter3D(engine::Collider3D& other) override;
    void Reset() override;
};
} // namespace MapObjects
using MapObjects::JumpTile;

} // namespace Marblo
