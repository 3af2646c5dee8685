#pragma once

#include "engine/services/service.h"

#include <array>
#include <cstdint>

namespace engine {

namespace physics {
class Simulation;
class World;
} // namespace physics

inline constexpr int layerCount = 32;

/// One bit for each `Object::layer`.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < layerCount ? LayerMask{1} << layer : 0;
}

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = allLayers;
    bool triggers = true;
};

/// What `Physics2D` and `Physics3D` share. Their settings last across scenes, and their queries see every transform
/// and collider as it is at that moment.
class Physics : public Service {
public:
    static constexpr float earthGravity = 9.81f;
    static constexpr float longestRay = 1000;

    ~Physics() override;

    /// Switches collisions and triggering between two layers; all are on at first.
    void setLayersCollide(int first, int second, bool collide);
    bool layersCollide(int first, int second) const;

    /// For bodies and colliders.
    physics::World& world() { return *world_; }

    void onFrameBegin() override;
    void onAnimated() override;
    void onSceneLeft() override;

protected:
    explicit Physics(std::unique_ptr<physics::Simulation> (*makeSimulation)());

private:
    std::array<LayerMask, layerCount> ignoredLayers_{};
    std::unique_ptr<physics::World> world_;
};

} // namespace engine
