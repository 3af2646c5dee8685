#pragma once

#include "engine/physics/body_2d.h"
#include "input/tilt/sensor_noise_filters.h"

/// Cursors that follow player one's tilt, by position or by force.
namespace games {

/// Where a tilt ratio puts a cursor: that far out at full tilt, never farther, from `offset`.
engine::Vec2 cursorPlace(engine::Vec2 ratio, float radius, engine::Vec2 offset = {});
/// Moves the object, keeping its depth, to where player one's tilt puts a cursor.
void placeByTilt(engine::Object& object, float radius, engine::Vec2 offset);

/// Puts its object at the tilt ratio times `radius`, each frame.
class TrackerScript : public engine::Component {
public:
    float radius = 100;

    void onUpdate() override;
};

/// Puts `player` where the tilt points, up to `reach` units from `offset`, each physics step.
template <int reach>
class TiltPlacedBody : public engine::Component {
public:
    static constexpr float radius = reach;

    engine::Vec2 offset;
    engine::Handle<engine::Body2D> player;

    void onStep() override {
        if (player)
            placeByTilt(player->object(), radius, offset);
    }
};

/// Out to 150 units.
class PlayerControllerExp : public TiltPlacedBody<150> {};

/// The same, out to 170 units.
class PlayerControllerExp2 : public TiltPlacedBody<170> {};

/// Puts its own object where the smoothed tilt points, up to 170 units from `offset`, each frame.
class BallMovementByAccelPos : public engine::Component {
public:
    static constexpr float radius = 170;

    engine::Vec2 offset;
    input::SensorNoiseFilters smoother;

    void onUpdate() override;
};

/// Pushes its object's body by the tilt ratio, each frame.
class BallPhysics : public engine::Component {
public:
    engine::Handle<engine::Body2D> body;

    void onUpdate() override;
};

} // namespace games
