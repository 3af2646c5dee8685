#include "engine/animation/shake.h"

#include "engine/scene/object.h"

#include <cmath>

namespace engine {

void Shake::start(float radius, float seconds) {
    if (!shaking_) {
        rest_ = object().localPosition();
        shaking_ = true;
        jolts_ = every(period, period, [this] { jolt(); });
    }
    radius_ = radius;
    cancel(end_);
    end_ = after(seconds, [this] { settle(); });
}

void Shake::jolt() {
    // A point inside the unit ball, by rejection: no more than two tries on average.
    Vec3 offset;
    do
        offset = {random_.between(-1, 1), random_.between(-1, 1), random_.between(-1, 1)};
    while (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 1);
    object().setLocalPosition(rest_ + offset * radius_);
}

void Shake::settle() {
    if (!shaking_)
        return;
    shaking_ = false;
    cancel(jolts_);
    cancel(end_);
    object().setLocalPosition(rest_);
}

} // namespace engine
