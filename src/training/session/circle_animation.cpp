/*
 * Moves and sizes the target circle frame by frame. Activation fixes the mode, the speed, the
 * target sizes and the end points of the straight paths; each update then shrinks the circle and
 * places it by a phase that grows with time. Once stopped, updates let it grow back and drift to
 * where it stood at the start. A radius control can take the size over from the task. Most motion
 * covers a share of the remaining way, so it slows towards its goal.
 */
#include "training/session/circle_animation.h"

#include "core/log/manager_script.h"
#include "core/utilities/math_utils.h"
#include "engine/services/time.h"
#include "training/session/player_controller.h"

namespace training {
namespace {

using engine::blend;
using engine::Vec2;
using engine::Vec3;

constexpr float curveEasing = 0.04f; ///< A frame.
constexpr float roundLength = 4;     ///< Of `timeCounter`.

Vec3 scaleOf(float size) {
    return {size, size, 1};
}

// A figure of eight lying on its side, 2 wide and 1 high, closed after a phase of 2 pi. Phase 0 is
// the right tip (1, 0), and pi / 2 is the crossing at (0, 0).
Vec2 lemniscate(float phase) {
    return {std::cos(phase), std::sin(2 * phase) / 2};
}

} // namespace

void circleAnimation::ActivateCircle(circleMode mode, float setSpeed) {
    fullCircleScale = scaleOf(circleFullRad);
    smallCircleScale = scaleOf(circleSmallRad);
    currentCircleMode = mode;
    if (setSpeed > 0)
        speed = setSpeed;
    // Drawn after the speed is set, since the spacing of the route's points depends on it.
    if (mode == circleMode::MoveLemniscate)
        drawLemniscate();
    // The straight paths are centred on where the circle is now, not on its origin, so activating
    // it off centre shifts them. The round and the figure of eight are centred on the parent's
    // zero instead.
    const Vec3 here = object().localPosition();
    LeftPoint = here - engine::axis::right * radius;
    RightPoint = here + engine::axis::right * radius;
    topPoint = here + engine::axis::up * radius;
    bottomPoint = here - engine::axis::up * radius;
    circleActive = true;
}

// Begins the phase afresh but keeps the mode, speed and end points of the last activation, which
// does not reset the phase itself.
void circleAnimation::startCircle() {
    timeCounter = 0;
    circleActive = true;
}

void circleAnimation::stopCircle() {
    circleActive = false;
    if (myLine)
        myLine->show({}, 0);
}

void circleAnimation::changeCircleRad(float value) {
    // Nothing clears this flag, so later activations no longer shrink the circle to the task's
    // size.
    dynamicCircleSize = true;
    newRad = std::clamp(value, minRad, maxRad);
    core::ManagerScript::logcat("changeRAD: {} localScale: {}", newRad, object().localScale().x);
}

// Leaves the size with the task: unless `changeCircleRad` was used before, an active circle goes
// on easing to its small size from here.
void circleAnimation::setCircleRadInstant(float value) {
    newRad = std::clamp(value, minRad, maxRad);
    object().setLocalScale(scaleOf(newRad));
}

Vec2 circleAnimation::pitagoras(float x) const {
    const float across = x - offsetDistance;
    const float root = std::sqrt(offsetDistance * offsetDistance - across * across);
    return across < 0 ? Vec2(across, -root) : Vec2(across - offsetDistance, root);
}

void circleAnimation::onStart() {
    origin = object().localPosition();
}

void circleAnimation::onUpdate() {
    if (!circleActive)
        return rest();
    const float size = object().localScale().x;
    // The fallback serves a circle set going by `startCircle` before any activation stored its
    // sizes.
    if (!dynamicCircleSize && size > circleSmallRad + delta)
        easeScale(smallCircleScale.value_or(scaleOf(circleSmallRad)), engine::time().delta());
    // The easings count frames, so they would creep on through a pause.
    if (!PlayerController::lockBall && engine::time().delta() > 0)
        move();
    if (dynamicCircleSize && std::abs(size - newRad) > delta)
        easeScale(scaleOf(newRad), engine::time().delta());
}

void circleAnimation::move() {
    // Taken before the counter advances, so the first frame after a start has phase 0. A counter
    // of 4 gives 2 pi, one round; at speed 0.6 that takes about 6.7 seconds.
    timePi = timeCounter * engine::pi / 2;
    timeCounter += engine::time().delta() * speed;
    object().setLocalPosition(nextPosition());
}

Vec3 circleAnimation::nextPosition() const {
    const Vec3 here = object().localPosition();
    const float swing = core::MathUtils::NormalizeLerp(std::sin(timePi));
    const Vec3 across = blend(LeftPoint, RightPoint, swing), upright = blend(bottomPoint, topPoint, swing);
    // The two-axis modes change over every 4 units: a counter of 1 is in the first half, 5 in the
    // second, 9 in the first again. The change falls on a whole round, where the sine is back at
    // zero.
    const bool firstRound = engine::wrap(timeCounter, 2 * roundLength) < roundLength;
    switch (currentCircleMode) {
    case circleMode::BeCenter:
        return here;
    case circleMode::MoveLeftRight:
        return across;
    case circleMode::MoveTopBottom:
        return upright;
    case circleMode::RightLeftThenTopBottom:
        return firstRound ? across : upright;
    case circleMode::TopBottomThenRightLeft:
        return firstRound ? upright : across;
    case circleMode::MoveCircles:
        // Chases a moving point by 4% of the gap a frame, so the circle joins the path smoothly
        // from anywhere but trails a little behind it.
        return blend(here, Vec3(Vec2(std::cos(timePi), std::sin(timePi)) * radius, here.z), curveEasing);
    case circleMode::MoveLemniscate:
        // The phase runs backwards from 1, so the figure is traced in the opposite sense to the
        // drawn route.
        return blend(here, Vec3(lemniscate(1 - timePi) * leminscateRadius, here.z), curveEasing);
    case circleMode::StaticLeft:
        // From 85 units away the first frame covers 1.7 and the following ones less and less.
        return blend(here, LeftPoint, smoothStaticTrasmition);
    case circleMode::StaticRight:
        return blend(here, RightPoint, smoothStaticTrasmition);
    case circleMode::StaticTop:
        return blend(here, topPoint, smoothStaticTrasmition);
    case circleMode::StaticBottom:
        return blend(here, bottomPoint, smoothStaticTrasmition);
    }
    return here;
}

// Size and place recover at different rates: in a frame of 1/60 second the size closes about 4% of
// its gap and the position under 2%.
void circleAnimation::rest() {
    const float frameTime = engine::time().delta();
    if (object().localScale().x < circleFullRad)
        easeScale(fullCircleScale.value_or(scaleOf(circleFullRad)), frameTime * animToFullCircleMultiplyier);
    object().setLocalPosition(blend(object().localPosition(), origin, frameTime));
}

// Callers pass the frame time as the share, so the pace is in seconds, not frames: from 116 to 45,
// a frame of 1/60 second takes off about 1.2.
void circleAnimation::easeScale(Vec3 target, float share) {
    object().setLocalScale(blend(object().localScale(), target, share));
}

// Plays the motion ahead, one point per simulated frame, with the same easing as the real move so
// that the line shows the trailing path. At speed 0.6 a step is about 0.0157, so 1000 points run
// 2.5 times round the figure. The points are converted with the object's transform as of this
// call.
void circleAnimation::drawLemniscate() {
    constexpr int pointCount = 1000;
    constexpr float firstPhase = 1.4f, reach = 0.94f, depth = -10, width = 0.03f;
    if (!myLine)
        return;
    std::vector<Vec3> route;
    Vec2 anchor;
    float phase = firstPhase;
    for (int i = 0; i < pointCount; ++i) {
        phase += deltaTimeFactor * speed;
        anchor = blend(anchor, lemniscate(phase) * reach, curveEasing);
        route.push_back(object().toWorld({anchor, depth}));
    }
    myLine->color = traceRouteColor;
    myLine->show(route, width);
}

} // namespace training
