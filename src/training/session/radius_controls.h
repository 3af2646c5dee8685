#pragma once

#include "training/session/circle_animation.h"

namespace training {

/// Steps the target circle through a list of sizes.
class SetRadius : public engine::Component {
public:
    std::vector<int> radius;
    engine::Handle<circleAnimation> circle;
    std::size_t state = 0; ///< In `radius`.

    void Toggle();
    /// Also starts the circle.
    void setState(int index);
};

/// The knob of a curved size slider. A straight scrollbar above it takes the touch, and it follows along an arc.
class ArcHandle : public engine::Component {
public:
    engine::Handle<engine::Object> circle;
    engine::Handle<engine::Object> realHandle; ///< The scrollbar's own.
    engine::Handle<engine::Object> zeroPoint;  ///< The knob's top faces this.
    float xMovement = 0, xPowFactor = 2;       ///< Shape the arc.

    /// Gives the circle the scrollbar's value as its size.
    void changeCircleRad();
    /// The same, and moves the knob.
    void changeRad();

    void onStart() override;

private:
    float value() const;

    engine::Vec3 originalPos;
};

} // namespace training
