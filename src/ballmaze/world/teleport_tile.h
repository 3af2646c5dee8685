#pragma once

#include "ballmaze/world/map_object.h"

#include <map>
#include <vector>

namespace Marblo {

namespace MapObjects {
/// Sends the ball on to the next tile of the same key, in the order they were made; a key's tiles form a cycle.
class TeleportTile : public MapObject {
public:
    static constexpr float TotalCooldownTime = 1;
    /// The ball arrives resting on the target's floor, not inside it.
    static inline const engine::Vec3 kArrivalLift{0, 1, 0};

    int Key = 0;
    int usedKey = 0;
    float Cooldown = 0;
    engine::Handle<engine::Object> HideOnCooldown;
    static inline std::map<int, std::vector<engine::Handle<TeleportTile>>> TileLists;

    void onCreate() override;
    void onDestroy() override;
    void onStep() override;
    void onTriggerEnter3D(engine::Collider3D& other) override;
    void Reset() override { finishCooldown(); }
    void StartCooldown();

private:
    void finishCooldown();
};
} // namespace MapObjects
using MapObjects::TeleportTile;

} // namespace Marblo
