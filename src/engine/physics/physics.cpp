/*
 * Keeps the table of layer pairs and passes the frame's events on to the world, whose smoothed
 * poses are shown after animation and taken back when a frame begins.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world.h"
#include "engine/services/time.h"

namespace engine {

Physics::Physics(std::unique_ptr<physics::Simulation> (*makeSimulation)())
    : world_(std::make_unique<physics::World>(*this, makeSimulation)) {}

Physics::~Physics() = default;

void Physics::setLayersCollide(int first, int second, bool collide) {
    // Both directions are written, so `layersCollide` needs to read only one. A layer outside 0 to
    // 31 makes `at` throw.
    for (const auto& [layer, other] : {std::pair{first, second}, std::pair{second, first}}) {
        LayerMask& ignored = ignoredLayers_.at(layer);
        ignored = collide ? ignored & ~layerBit(other) : ignored | layerBit(other);
    }
}

bool Physics::layersCollide(int first, int second) const {
    // The range test must come first, as it guards the unchecked index.
    return layerBit(first) == 0 || (ignoredLayers_[first] & layerBit(second)) == 0;
}

void Physics::onFrameBegin() {
    world_->smoothing.restore();
}

void Physics::onAnimated() {
    world_->smoothing.show(time().stepShare());
}

void Physics::onSceneLeft() {
    world_->tidy();
}

} // namespace engine
