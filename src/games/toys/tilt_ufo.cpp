/*
 * Reads the tilt from a helper on the same object each frame and turns the object to match.
 */
#include "games/toys/tilt_ufo.h"

#include "engine/math/rotation.h"
#include "engine/scene/object.h"
#include "games/crop/helper.h"

namespace games {

void TiltUfo::onStart() {
    auto* reader = object().get<crop::GymModeHelperI>();
    if (!reader)
        reader = &object().add<crop::GymModeHelperI>();
    reader->UpdateAccelSmoothing();
}

void TiltUfo::onUpdate() {
    auto* reader = object().get<crop::GymModeHelperI>();
    // Without a reader the last rotation stays.
    if (!reader)
        return;
    const crop::TiltAngles tilt = reader->CalculateFinalTiltAngle();
    // A sideways 10 and a forward/back 5 give (-5, -90, 10).
    lastAngles_ = anglesFor(tilt.rl, tilt.fb);
    object().setLocalRotation(engine::fromEuler(lastAngles_));
}

} // namespace games
