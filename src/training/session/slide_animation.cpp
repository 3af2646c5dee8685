/*
 * Eases a panel in or out by a share of the remaining way each frame, and reports its tag to the
 * flow on arrival. The two flags exclude each other, so a slide reversed midway never reports its
 * first direction.
 */
#include "training/session/slide_animation.h"

#include "engine/math/scalar.h"
#include "engine/scene/object.h"

namespace training {
namespace {

constexpr float easing = 0.1f;    ///< Of the way left, in a frame.
constexpr float tolerance = 0.1f; ///< Local units.

} // namespace

void SlideAnimation::AnimateIn() {
    animateIn = true;
    animateOut = false;
}

void SlideAnimation::AnimateOut() {
    animateIn = false;
    animateOut = true;
}

float SlideAnimation::presence() const {
    // With `outPosition` 100 units away, 99.9 or more gives 0 and 0.1 or less gives 1.
    return engine::shareOf(glm::length(outPosition) - tolerance, tolerance, glm::length(object().localPosition()));
}

void SlideAnimation::onUpdate() {
    // Easing only nears its target, hence the tolerance: from 100 units away it takes 66 frames.
    if (animateIn && easeTowards({}) < tolerance) {
        // Lowered before the report, so that a slide started from inside it is not cancelled.
        animateIn = false;
        if (flow_)
            flow_->insertAnimationDone(object().tag);
    } else if (animateOut && easeTowards(outPosition) > glm::length(outPosition) - tolerance) {
        animateOut = false;
        if (flow_)
            flow_->outAnimationDone(object().tag);
    }
}

float SlideAnimation::easeTowards(engine::Vec3 target) {
    object().setLocalPosition(engine::blend(object().localPosition(), target, easing));
    return glm::length(object().localPosition());
}

} // namespace training
