/*
 * Saves the world's map under a name and an id, either from the normal menu or from an immediate
 * dialog for bonus maps. Both end in one shared function, which stamps the map, stores it and adds
 * it to the signed-in player's list; they differ in how the id is found and in the store path.
 */
#include "ballmaze/editor/save_map.h"

#include "ballmaze/model/db_struct.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/game_world.h"
#include "engine/graphics/screen.h"
#include "engine/ui/immediate_gui.h"

#include <algorithm>

namespace Marblo {
namespace {

constexpr const char* kNameMissing = "Give the map a name, then save it.";

/// The dialog's rows, in screen points from the top left.
constexpr float kRowHeight = 64, kRowGap = 16, kLabelWidth = 160;

// Empty text counts as blank too. The parameter is unsigned because isspace is undefined for
// negative values, which the bytes of accented letters can be.
bool blank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void saveWorldMap(const std::string& name, const std::string& mapId, const std::string& path) {
    auto& profile = CommonData::currentUser;
    GameWorld& world = *CommonData::gameWorld;
    DBStruct<LevelMap> record(path, CommonData::app);
    // The name, id, owner and path are set on the map before the record takes it, so that the
    // stored copy carries them.
    world.worldMap.SetProperties(name, mapId, profile ? profile->data.id : LevelMap::kDefaultOwnerId, path);
    world.OnSave();
    record.Initialize(world.worldMap);
    // Without a profile the map has still been handed to the store; only the personal list is
    // skipped.
    if (!profile)
        return;
    profile->data.AddMap(name, mapId);
    profile->PushData();
}

void SaveMap::Initialize() {
    const std::string& mapId = CommonData::gameWorld->worldMap.mapId;
    const auto& profile = CommonData::currentUser;
    // The map counts as saved when its id is in the player's list. Without a profile it never
    // does, and the plain save button stays hidden.
    mapAlreadySaved = profile && std::ranges::any_of(profile->data.maps,
                                                     [&](const MapListEntry& entry) { return entry.mapId == mapId; });
    dialogComponent = SpawnUI<SaveMapGUI>(StringConstants::SaveMapMenu);
    dialogComponent->MapName->setText(CommonData::gameWorld->worldMap.name);
    dialogComponent->SaveButton->setActive(mapAlreadySaved);
}

void SaveMap::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    SaveMapGUI& dialog = *dialogComponent;
    // Saving as new passes no id and so gets a fresh one, while a plain save passes the map's
    // present id and writes to the same path again.
    if (is(source, dialog.SaveAsNewButton))
        SaveMapToDB();
    else if (is(source, dialog.SaveButton))
        SaveMapToDB(CommonData::gameWorld->worldMap.mapId);
    else if (is(source, dialog.CancelButton))
        manager->PopState();
}

void SaveMap::SaveMapToDB(std::optional<std::string> mapId) {
    const std::string name = dialogComponent->MapName->text();
    if (blank(name))
        return manager->PushState(std::make_unique<BasicDialog>(kNameMissing));
    const auto& profile = CommonData::currentUser;
    // A given id is kept if it isn't empty; otherwise the profile makes a new key.
    const std::string id = mapId && !mapId->empty() ? *mapId : (profile ? profile->GetUniqueKey() : "");
    saveWorldMap(name, id, CommonData::kMapListPath + id);
    manager->PopState();
}

ExitResult SaveMap::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

void SaveBonusMap::Initialize() {
    mapName = CommonData::gameWorld->worldMap.name;
}

void SaveBonusMap::DrawGui() {
    engine::ImmediateGui& gui = engine::gui();
    const engine::GuiSkin shared = gui.skin;
    gui.skin = CommonData::templates->guiSkin();
    const float fieldWidth = std::floor(engine::screenSize.x / 2);
    const float left = (engine::screenSize.x - kLabelWidth - fieldWidth) / 2;
    float top = kRowHeight;
    // Moves the shared `top` down by 64 + 16 = 80 points, so the five rows start at 64, 144, 224,
    // 304 and 384.
    const auto nextRow = [&] { return top += kRowHeight + kRowGap; };
    // Reaches one gap beyond the rows on every side: from 48 down to 464, where the last row ends
    // at 448.
    gui.box(
        {left - kRowGap, top - kRowGap, kLabelWidth + fieldWidth + 2 * kRowGap, 5 * (kRowHeight + kRowGap) + kRowGap});
    gui.label({left, top, kLabelWidth + fieldWidth, kRowHeight}, kTitle);
    nextRow();
    gui.label({left, top, kLabelWidth, kRowHeight}, "Name:");
    mapName = gui.textField({left + kLabelWidth, top, fieldWidth, kRowHeight}, mapName);
    nextRow();
    gui.label({left, top, kLabelWidth, kRowHeight}, "Map Id:");
    mapId = gui.textField({left + kLabelWidth, top, fieldWidth, kRowHeight}, mapId);
    nextRow();
    const bool save = gui.button({left, top, kLabelWidth + fieldWidth, kRowHeight}, kSaveLabel);
    nextRow();
    const bool cancel = gui.button({left, top, kLabelWidth + fieldWidth, kRowHeight}, "Cancel");
    // Put back before saving or closing, so that the next thing drawn does not inherit this
    // dialog's skin.
    gui.skin = shared;
    if (save)
        SaveMapToDB();
    else if (cancel)
        manager->PopState();
}

void SaveBonusMap::SaveMapToDB() {
    // The id is the one typed in, not a generated key, and it also ends the path among the bonus
    // maps.
    saveWorldMap(mapName, mapId, CommonData::kBonusMapsPath + mapId);
    manager->PopState();
}

} // namespace Marblo
