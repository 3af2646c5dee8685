/*
 * Lists maps from the player's profile and previews the chosen one. Initialize ties list positions
 * to map ids, LoadLevel pushes a load for the id, and Resume receives the result and rebuilds the
 * world from it. The subclasses supply just the list, title and store path.
 */
#include "ballmaze/menus/online_level_select.h"

#include "ballmaze/profile/waiting_for_db_load.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/game_world.h"

namespace Marblo {
namespace {

const MapList& profileList(MapList UserData::*list) {
    // Static because a reference to it is returned and must outlive the call.
    static const MapList none;
    return CommonData::currentUser ? CommonData::currentUser->data.*list : none;
}

} // namespace

void ProfileMapSelect::Initialize() {
    std::vector<std::string> names;
    int position = 0;
    for (const MapListEntry& entry : entries()) {
        levelMap[position++] = entry.mapId;
        names.push_back(entry.name);
    }
    MenuStart(std::move(names), title());
}

void ProfileMapSelect::LoadLevel(int index) {
    const auto id = levelMap.find(index);
    if (id == levelMap.end())
        return;
    manager->PushState(std::make_unique<WaitingForDBLoad<LevelMap>>(storePath() + id->second));
}

void ProfileMapSelect::Resume(const ExitResult& results) {
    ShowUI();
    using Load = WaitingForDBLoad<LevelMap>;
    // A return from anything but a load, such as the error dialog below, ends here with the list
    // showing.
    if (!results || !results->from<Load>())
        return;
    const auto& loaded = std::any_cast<const Load::Results&>(results->data);
    if (!loaded.wasSuccessful || !loaded.results || !CommonData::gameWorld) {
        manager->PushState(std::make_unique<BasicDialog>(kUnableToLoad));
        return;
    }
    currentLevel = *loaded.results;
    // Set after the copy, which would overwrite it.
    currentLevel.DatabasePath = loaded.path;
    GameWorld& world = *CommonData::gameWorld;
    // The old world is cleared before the new map is spawned.
    world.DisposeWorld();
    world.SpawnWorld(currentLevel);
    previewWholeMap();
}

const MapList& SharedLevelSelect::entries() const {
    return profileList(&UserData::sharedMaps);
}

const char* SharedLevelSelect::storePath() const {
    return CommonData::kMapListPath;
}

const MapList& BonusLevelSelect::entries() const {
    return profileList(&UserData::bonusMaps);
}

const char* BonusLevelSelect::storePath() const {
    return CommonData::kBonusMapsPath;
}

} // namespace Marblo
