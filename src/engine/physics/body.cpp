/*
 * Keeps a body in its physics world while enabled, and guards its mass and kinematic state.
 */
#include "engine/physics/body.h"

#include "engine/physics/world.h"

#include <algorithm>

namespace engine {

void Body::setKinematic(bool kinematic) {
    // Only the switch stops it; repeating the call keeps a velocity set since.
    if (kinematic && !kinematic_)
        setMotion({}, {});
    kinematic_ = kinematic;
}

void Body::onEnable() {
    world().add(*this);
}

void Body::onDisable() {
    world().remove(*this);
}

float Body::inertMass() const {
    constexpr float lightest = 1e-4f;
    return std::max(lightest, mass);
}

} // namespace engine
