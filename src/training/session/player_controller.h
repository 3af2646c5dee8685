#pragma once

#include "engine/physics/body_2d.h"
#include "input/tilt/sensor_noise_filters.h"
#include "training/session/timer.h"

namespace training {

/// Moves the cursor ball with the smoothed tilt.
class PlayerController : public engine::Component {
public:
    static constexpr float radius = 170; ///< The ball's range, in its parent's units.

    static inline bool lockBall = false; ///< Holds the ball at its rest point, and the target circle where it is.

    float lockBallAnimSpeed = 6; ///< From 1 up, a locked ball snaps back.
    float logRelation = 0.85f;   ///< For `innerCircleSize`.
    engine::Vec2 offset;         ///< The rest point, and the middle of the range.
    engine::Handle<engine::Object> circleInside;
    engine::Handle<engine::Body2D> player;
    engine::Handle<Timer> timer; ///< Gets every sample; optional.

    /// Scales `circleInside`, and gives its collider `logRelation` for every whole hundred.
    void innerCircleSize(int size);
    void resetOffset() {}

    void onCreate() override { lockBall = false; }
    void onStep() override;

private:
    input::SensorNoiseFilters sensorNoiseFilter;
};

/// The limits of a rectangular play area.
struct Boundry {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

} // namespace training
