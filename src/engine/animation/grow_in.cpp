#include "engine/animation/grow_in.h"

#include "engine/scene/object.h"
#include "engine/services/time.h"

#include <algorithm>

namespace engine {
namespace {

/// A scale of exactly 0 would leave nothing to invert for the colliders below.
constexpr float seed = 0.01f;

} // namespace

void GrowIn::onStart() {
    fullScale_ = object().localScale();
    grown_ = 0;
    object().setLocalScale(fullScale_ * seed);
}

void GrowIn::onAnimate() {
    if (grown_ >= 1)
        return;
    grown_ = seconds > 0 ? std::min(1.0f, grown_ + time().delta() / seconds) : 1;
    const float eased = 1 - (1 - grown_) * (1 - grown_);
    object().setLocalScale(fullScale_ * std::max(eased, seed));
}

} // namespace engine
