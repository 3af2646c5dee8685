/*
 * Fills the level list with the names in the player's profile and turns a choice into a load from
 * the map store. The wait for that load takes this state's place, so its result goes to the
 * editor.
 */
#include "ballmaze/editor/load_map.h"

#include "ballmaze/profile/waiting_for_db_load.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"

namespace Marblo {

void LoadMap::Initialize() {
    mapSelection = -1;
    std::vector<std::string> names;
    if (const auto& profile = CommonData::currentUser)
        for (const MapListEntry& entry : profile->data.maps) {
            names.push_back(entry.name);
            // Names and ids are added in pairs, so a row's index finds its map id.
            levelIds.push_back(entry.mapId);
        }
    // Nothing is chosen yet, so the first frame asks for no map at all.
    currentLoadedMap = 0;
    // Noted before the names are moved into the menu, after which the vector says nothing
    // reliable.
    const bool empty = names.empty();
    MenuStart(std::move(names), kTitle);
    hideListButtons();
    if (empty)
        manager->PushState(std::make_unique<BasicDialog>("You have no saved maps yet.\nSave a map in the editor, "
                                                         "then load it here."));
}

void LoadMap::LevelSelected(int index) {
    // An index outside the list throws instead of reading past its end.
    const std::string path = CommonData::kMapListPath + levelIds.at(static_cast<std::size_t>(index));
    manager->SwapState(std::make_unique<WaitingForDBLoad<LevelMap>>(path));
}

void LoadMap::CancelButtonPressed() {
    manager->PopState();
}

void LoadMap::HandleUIEvent(engine::Object& source, const std::any& data) {
    BaseLevelSelect::HandleUIEvent(source, data);
    // A new page brings the list's own buttons back.
    hideListButtons();
}

void LoadMap::hideListButtons() {
    if (!menuComponent)
        return;
    for (const auto* hidden : {&menuComponent->TopTimesButton, &menuComponent->PlayButton})
        if (*hidden)
            (*hidden)->setActive(false);
}

ExitResult LoadMap::Cleanup() {
    DestroyUI();
    // Names the list as the source, so the editor does not take this for a loaded map.
    return StateExitValue{typeid(BaseLevelSelect), {}};
}

} // namespace Marblo
