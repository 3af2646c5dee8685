#pragma once

#include "training/session/circle_sizes.h"
#include "training/session/route_line.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// The target circle: shrinks to a task's size and moves by its mode, then grows back and returns. Sizes are scales of
/// its object; distances are in its parent's units.
class circleAnimation : public engine::Component {
public:
    using circleMode = TaskVimo::circleMode;

    static constexpr float delta = 0.1f; ///< A size this close has been reached.

    float circleFullRad = circle_sizes::full;
    float circleSmallRad = circle_sizes::easy;
    float minRad = circle_sizes::hard, maxRad = circle_sizes::full; ///< Bound what a radius control asks for.
    float animToFullCircleMultiplyier = 2.5f;

    float radius = 85; ///< How far it moves along an axis or round the middle.
    float leminscateRadius = 109;
    float speed = 0.6f;                   ///< At 1, a round takes 4 seconds.
    float smoothStaticTrasmition = 0.02f; ///< The share of the way left that a static mode goes in a frame.
    float offsetDistance = 50;            ///< For `pitagoras`.

    engine::Handle<RouteLine> myLine; ///< Optional.
    engine::Color traceRouteColor;
    /// The step between the route's points. This is the phase of one frame, so that the route lags as the circle does.
    float deltaTimeFactor = engine::pi / 2 / 60;

    bool circleActive = false;
    circleMode currentCircleMode = circleMode::BeCenter;

    /// A `setSpeed` of 0 or less keeps the speed.
    void ActivateCircle(circleMode mode, float setSpeed);
    void startCircle();
    void stopCircle();
    /// Takes the size over from the task, for good.
    void changeCircleRad(float value);
    void setCircleRadInstant(float value);
    /// The point for a horizontal offset on a circle of radius `offsetDistance`.
    engine::Vec2 pitagoras(float x) const;

    void onStart() override;
    void onUpdate() override;

private:
    void move();
    engine::Vec3 nextPosition() const;
    void rest();
    void easeScale(engine::Vec3 target, float share);
    void drawLemniscate();

    float timeCounter = 0;
    float timePi = 0;
    bool dynamicCircleSize = false;
    float newRad = 0;
    engine::Vec3 origin;
    engine::Vec3 LeftPoint, RightPoint, topPoint, bottomPoint;
    std::optional<engine::Vec3> fullCircleScale, smallCircleScale; ///< As of the last activation.
};

} // namespace training
