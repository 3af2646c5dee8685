/*
 * Sets the target circle's size, either from a list by index or from a scrollbar's value, which
 * also bends the knob's path into an arc.
 */
#include "training/session/radius_controls.h"

#include "engine/ui/scrollbar.h"

namespace training {

void SetRadius::Toggle() {
    // Wraps to the first size after the last. An empty list gives 0, and `at` then throws.
    state = state + 1 < radius.size() ? state + 1 : 0;
    circle->changeCircleRad(static_cast<float>(radius.at(state)));
}

void SetRadius::setState(int index) {
    // Read first, so that a bad index throws before the state or the circle changes.
    const int size = radius.at(index);
    state = index;
    circle->startCircle();
    circle->changeCircleRad(static_cast<float>(size));
}

void ArcHandle::changeCircleRad() {
    circle->require<circleAnimation>().changeCircleRad(value());
}

void ArcHandle::changeRad() {
    changeCircleRad();
    // Nothing in the middle, most at the ends: value 1 with `xMovement` 10 and factor 2 gives 25.
    // Without `abs`, a fractional factor would give NaN in the lower half.
    const float bulge = std::pow(std::abs(value() - 0.5f) * xMovement, xPowFactor);
    object().setLocalPosition({originalPos.x + bulge, realHandle->localPosition().y, 0});
    const engine::Vec3 towards = zeroPoint->position() - object().position();
    object().setRotation(
        engine::turnAbout(engine::axis::forward, engine::toDegrees(std::atan2(-towards.x, towards.y))));
}

void ArcHandle::onStart() {
    originalPos = object().localPosition();
    changeCircleRad();
}

float ArcHandle::value() const {
    return engine::Handle(object().getInParents<engine::Scrollbar>())->value();
}

} // namespace training
