/*
 * Measures how far the sickle stands between its parent's in and out targets and turns the blade
 * by the rest; without a blade, a SickleID or a ShowSicklesOnAngle parent it does nothing.
 */
#include "games/crop/sickle_reach.h"

#include "games/crop/sickles.h"

#include <algorithm>

namespace games::crop {

void SickleReach::onLateUpdate() {
    const auto* sickles = object().parent() ? object().parent()->get<ShowSicklesOnAngle>() : nullptr;
    const auto* id = object().get<SickleID>();
    if (!blade || !sickles || !id)
        return;
    const bool right = id->id == SickleID::ID::RightSickle;
    const engine::Vec3 out = right ? sickles->targetRightOut : sickles->targetLeftOut;
    const engine::Vec3 in = right ? sickles->targetRightIn : sickles->targetLeftIn;
    const float span = glm::distance(out, in);
    // Halfway gives 0.5, so -55 of -110 degrees; equal targets give 1, an unfolded blade, instead
    // of a division by zero.
    const float reach = span > 0 ? std::clamp(1 - glm::distance(object().localPosition(), out) / span, 0.0f, 1.0f) : 1;
    blade->setLocalRotation(engine::fromEuler({0, 0, (1 - reach) * foldedDegrees}));
}

} // namespace games::crop
