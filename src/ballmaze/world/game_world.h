#pragma once

#include "ballmaze/model/level_map.h"
#include "ballmaze/model/replay_data.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>

namespace Marblo {

class DestroyOnReset;

/// Turns the current map into scene objects, keeps them by position key, and restarts attempts on it.
class GameWorld : public engine::Component {
public:
    std::map<std::string, engine::Handle<engine::Object>> sceneObjects;
    LevelMap worldMap;
    std::map<std::string, std::vector<std::string>> limitedMapObjects;
    std::vector<engine::Handle<DestroyOnReset>> destroyOnReset;
    engine::Handle<engine::Object> mergedMeshHolder;
    engine::Vec3 elementAdjust{0, -0.5f, 0};      ///< Tiles stand half a unit below their grid position.
    double GameStartTime = 0;                     ///< Scaled seconds when the attempt began.
    std::optional<ReplayData> PreviousReplayData; ///< The run that last reached the goal while it was recorded.
    bool HasPendingEdits = false;

    void onCreate() override;

    /// Throws for a tile type that no template row names; the tiles placed until then stay.
    void SpawnWorld(const LevelMap& map);
    void DisposeWorld();
    engine::Object* PlaceTile(const MapElement& element);
    engine::Object* ElementAtPosition(int x, int z) const;
    void OnSave() { HasPendingEdits = false; }
    void ResetMap();
    void OnSwitchTriggered();
    void RespawnWorld();
    void MergeMeshes();
    bool AreMeshesMerged() const { return static_cast<bool>(mergedMeshHolder); }
    double ElapsedGameTime() const;
    std::int64_t ElapsedGameTimeMs() const { return static_cast<std::int64_t>(ElapsedGameTime() * 1000); }
    std::int32_t mapHash() const { return HashText(worldMap.ToJson()); }

private:
    void RemoveObject(const std::string& key);
    engine::Object* SpawnElement(const MapElement& element);
    void clearSpawned();
    /// Leaves out the sides of floor slabs that lie against a neighbour's slab.
    void hideSidesBetweenSlabs();
};

/// Marks something made during play that must vanish when the map resets.
class DestroyOnReset : public engine::Component {
public:
    bool RegisteredInWorld = false;

    void onStart() override;
    void onDestroy() override;
};

} // namespace Marblo
