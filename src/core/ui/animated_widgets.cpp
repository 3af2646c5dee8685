/*
 * Moves, spins and scales widgets a little at a time, in proportion to the time passed; only the
 * scrollbar handle turns by a fixed angle per call.
 */
#include "core/ui/animated_widgets.h"

#include "engine/services/time.h"

namespace core {

void AnimateToTarget::AnimateHigherIndex(int index) {
    object().setActive(true);
    currentAnimation = std::max(currentAnimation, index);
    animationActive = true;
}

void AnimateToTarget::Animate() {
    // At the last target the index stays, and the object eases towards that one again.
    if (currentAnimation < std::ssize(targets) - 1)
        ++currentAnimation;
    animationActive = true;
}

void AnimateToTarget::onStep() {
    if (!animationActive || currentAnimation < 0)
        return;
    const engine::Vec3 target = targets.at(currentAnimation)->position();
    // Targets may have other parents, so the goal is converted to the space that `localPosition`
    // and `stopDistance` use.
    const engine::Vec3 goal = object().parent() ? object().parent()->toLocal(target) : target;
    if (glm::distance(object().localPosition(), goal) <= stopDistance)
        animationActive = false;
    else
        object().setLocalPosition(engine::blend(object().localPosition(), goal, engine::time().delta() * animateSpeed));
}

void LoadingAnimation::onUpdate() {
    object().rotate({0, 0, rotateSpeed * engine::time().delta()});
}

void textZoom::onUpdate() {
    timer += (gettingBigger ? speed : -speed) * engine::time().delta();
    // Turns round at 0.8 and at 0. With a `scaleFactor` of 0.5 the scale swings between 1 and
    // about 1.4.
    gettingBigger = gettingBigger ? timer < max : timer <= 0;
    const float scale = 1 + timer * scaleFactor;
    object().setLocalScale({scale, scale, 0});
}

void CustomScrollbar::update() {
    constexpr float degrees = 20;
    handle->object().rotate(engine::Vec3(degrees));
}

} // namespace core
