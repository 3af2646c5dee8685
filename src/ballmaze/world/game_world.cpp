/*
 * Keeps two records of the map in step under the same position keys: the elements in `worldMap`
 * and the spawned objects in `sceneObjects`. Edits go through PlaceTile, which also enforces the
 * limits per tile type, while RespawnWorld rebuilds the objects from the elements alone.
 * MergeMeshes strips tiles of their own mesh views, and clearing the spawned objects drops the
 * merged result too. Things made during play register themselves through DestroyOnReset, and
 * ResetMap destroys them.
 */
#include "ballmaze/world/game_world.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/floor_sides.h"
#include "ballmaze/world/map_object.h"
#include "ballmaze/world/start_position.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/services/time.h"

#include <stdexcept>

namespace Marblo {

void GameWorld::onCreate() {
    GameStartTime = engine::time().now();
}

void GameWorld::SpawnWorld(const LevelMap& map) {
    // PlaceTile changes `worldMap` during this loop, so `map` must be a different object.
    for (const MapElement& element : map.elements.Values)
        PlaceTile(element);
    worldMap.name = map.name;
    worldMap.mapId = map.mapId;
    worldMap.ownerId = map.ownerId;
    worldMap.DatabasePath = map.DatabasePath;
    // PlaceTile has set this for each tile, but loading is not an edit.
    HasPendingEdits = false;
    // The camera goes to the first start position in key order; the rest are not looked at.
    for (const auto& [key, spawned] : sceneObjects)
        if (spawned)
            if (const auto* start = spawned->getInChildren<StartPosition>(engine::Search::Everything)) {
                if (CommonData::mainCamera)
                    CommonData::mainCamera->MoveCameraTo(start->object().position());
                break;
            }
}

void GameWorld::DisposeWorld() {
    clearSpawned();
    worldMap.elements.Clear();
    // Must be emptied together with the elements: PlaceTile relies on each listed key naming a
    // placed element of that type.
    limitedMapObjects.clear();
    worldMap.ResetProperties();
    HasPendingEdits = false;
}

// Replaces whatever stands in the element's cell. Returns null for an empty type, which changes
// nothing, and for a row without a template, which leaves the cell empty but still counts as an
// edit.
engine::Object* GameWorld::PlaceTile(const MapElement& element) {
    if (element.type.empty())
        return nullptr;
    const std::string key = element.GetStringKey();
    const TemplateList::TemplateEntry* row = CommonData::templates->find(element.type);
    if (!row)
        throw std::invalid_argument("PlaceTile: unknown tile type [" + element.type + "]");
    const int limit = row->maxCount;
    // Removing first also takes the key off the old type's list, so a replaced tile no longer
    // counts towards its limit.
    if (worldMap.elements.ContainsKey(key))
        RemoveObject(key);
    engine::Object* spawned = SpawnElement(element);
    if (spawned) {
        worldMap.elements.Add(key, element);
        sceneObjects[key] = *spawned;
        if (limit > 0) {
            std::vector<std::string>& placed = limitedMapObjects[element.type];
            placed.push_back(key);
            // The oldest tiles go first: with a limit of 1, placing at B after A removes A. The
            // key is copied because RemoveObject erases that very string from the list. The loop
            // ends because each call shortens the list.
            while (placed.size() > static_cast<std::size_t>(limit))
                RemoveObject(std::string(placed.front()));
        }
    }
    HasPendingEdits = true;
    return spawned;
}

void GameWorld::RemoveObject(const std::string& key) {
    // The element must be read before it is removed below, since its type names the limit list.
    if (const MapElement* element = worldMap.elements.Find(key)) {
        const auto list = limitedMapObjects.find(element->type);
        if (list != limitedMapObjects.end())
            std::erase(list->second, key);
    }
    worldMap.elements.Remove(key);
    const auto spawned = sceneObjects.find(key);
    if (spawned != sceneObjects.end()) {
        // The object may already be gone, in which case only its entry is dropped.
        if (spawned->second)
            spawned->second->destroy();
        sceneObjects.erase(spawned);
    }
}

engine::Object* GameWorld::SpawnElement(const MapElement& element) {
    const TemplateList::TemplateEntry* row = CommonData::templates->find(element.type);
    if (!row)
        throw std::invalid_argument("SpawnElement: no template for [" + element.type + "]");
    if (!row->templ)
        return nullptr;
    constexpr float quarterTurn = 90;
    // The orientation counts quarter turns about the vertical axis, so 3 means 270 degrees.
    return &engine::spawn(row->templ, element.position + elementAdjust,
                          engine::fromEuler({0, static_cast<float>(element.orientation) * quarterTurn, 0}));
}

engine::Object* GameWorld::ElementAtPosition(int x, int z) const {
    const auto found = sceneObjects.find(MapElement::GetKeyForPosition(x, z));
    return found == sceneObjects.end() ? nullptr : found->second.get();
}

// Destroys the objects but leaves `worldMap` as it is, which lets RespawnWorld build them again.
void GameWorld::clearSpawned() {
    for (const auto& [key, spawned] : sceneObjects)
        if (spawned)
            spawned->destroy();
    if (mergedMeshHolder)
        mergedMeshHolder->destroy();
    // An empty handle makes AreMeshesMerged false, so the next set of tiles can be merged.
    mergedMeshHolder = {};
    sceneObjects.clear();
}

// Starts a new attempt with the same tiles: the clock restarts, the tiles reset in place, and
// registered objects are destroyed.
void GameWorld::ResetMap() {
    GameStartTime = engine::time().now();
    PreviousReplayData.reset();
    for (const auto& [key, spawned] : sceneObjects)
        if (spawned)
            if (MapObject* tile = spawned->getInChildren<MapObject>(engine::Search::Everything))
                tile->Reset();
    // Walks a copy, and clears each flag before destroying, so that DestroyOnReset::onDestroy
    // returns early instead of searching the list for each object.
    for (const engine::Handle<DestroyOnReset>& marked : std::vector(destroyOnReset))
        if (marked) {
            marked->RegisteredInWorld = false;
            marked->object().destroy();
        }
    destroyOnReset.clear();
}

void GameWorld::OnSwitchTriggered() {
    for (const auto& entry : sceneObjects) {
        const auto& spawned = entry.second;
        if (!spawned)
            continue;
        // The lambda lets `return` leave both loops at once, so a tile gets one call, on the first
        // switchable found, and the outer loop moves on to the next tile.
        [&] {
            for (engine::Object* part : spawned->hierarchy(engine::Search::Everything))
                for (std::size_t i = 0; i < part->componentCount(); ++i)
                    if (auto* switchable = dynamic_cast<ISwitchable*>(&part->component(i))) {
                        switchable->OnSwitchTriggered();
                        return;
                    }
        }();
    }
}

// Goes around PlaceTile on purpose of the data: elements, limit lists and the pending edits flag
// stay unchanged. Fresh objects also bring back the mesh views that merging removed.
void GameWorld::RespawnWorld() {
    clearSpawned();
    for (std::size_t i = 0; i < worldMap.elements.Values.size(); ++i) {
        const MapElement& element = worldMap.elements.Values[i];
        if (engine::Object* spawned = SpawnElement(element))
            sceneObjects[element.GetStringKey()] = *spawned;
    }
}

void GameWorld::MergeMeshes() {
    if (AreMeshesMerged())
        return;
    // Has to come before the parts are gathered, because they take each view's current mesh.
    hideSidesBetweenSlabs();
    std::vector<engine::MeshPart> parts;
    for (const auto& entry : sceneObjects) {
        const auto& spawned = entry.second;
        if (!spawned)
            continue;
        for (engine::Object* child : spawned->children()) {
            // A child with an animator anywhere below it keeps its own views, since merged
            // geometry could not move with the animation.
            if (child->getInChildren<engine::Animator>(engine::Search::Everything))
                continue;
            for (engine::MeshView* view : child->getAllInChildren<engine::MeshView>()) {
                if (!view->enabled() || !view->mesh)
                    continue;
                // The world matrix carries the tile's place and turn into the merged mesh.
                parts.push_back({view->mesh, view->object().worldMatrix(), view->material, view->tint});
                // The merged mesh draws this part from now on; a view left in place would draw it
                // twice.
                view->setEnabled(false);
                view->remove();
            }
        }
    }
    // Made even when there are no parts, because the holder's existence is what marks the map as
    // merged.
    engine::Object& holder = engine::activeScene().create("MergedMeshHolder");
    mergedMeshHolder = holder;
    for (engine::MeshPart& part : engine::combineMeshes(parts))
        holder.createChild("MeshHolder").add<engine::MeshView>(std::move(part.mesh), std::move(part.material));
}

void GameWorld::hideSidesBetweenSlabs() {
    // Gives null for an empty cell as well as for a tile without a slab, and in both cases the
    // side facing it stays visible.
    const auto slabAt = [this](int x, int z) -> const FloorSides* {
        engine::Object* tile = ElementAtPosition(x, z);
        return tile ? tile->getInChildren<FloorSides>(engine::Search::Everything) : nullptr;
    };
    for (const auto& [key, spawned] : sceneObjects)
        if (spawned)
            for (FloorSides* slab : spawned->getAllInChildren<FloorSides>())
                slab->hideSidesAgainst(slabAt);
}

double GameWorld::ElapsedGameTime() const {
    return engine::time().now() - GameStartTime;
}

// Without a world the flag stays false, and onDestroy then has nothing to undo.
void DestroyOnReset::onStart() {
    if (!CommonData::gameWorld)
        return;
    RegisteredInWorld = true;
    CommonData::gameWorld->destroyOnReset.emplace_back(*this);
}

void DestroyOnReset::onDestroy() {
    if (!RegisteredInWorld || !CommonData::gameWorld)
        return;
    RegisteredInWorld = false;
    const DestroyOnReset* self = this;
    // Sweeps out handles whose objects are gone along with this one.
    std::erase_if(CommonData::gameWorld->destroyOnReset,
                  [self](const auto& marked) { return !marked || marked.get() == self; });
}

} // namespace Marblo
