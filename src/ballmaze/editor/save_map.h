#pragma once

#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/gui_button.h"
#include "engine/math/vector.h"
#include "engine/ui/input_field.h"

#include <optional>
#include <string>

namespace Marblo {

namespace Menus {
struct SaveMapGUI : BaseMenu {
    engine::Handle<engine::InputField> MapName;
    engine::Handle<engine::Object> SaveAsNewButton, SaveButton, CancelButton;
};
} // namespace Menus
using Menus::SaveMapGUI;

namespace States {

/// Names the map being edited and keeps it in the player's list of maps, over its earlier save or as a new one.
class SaveMap : public DialogState<SaveMapGUI> {
public:
    engine::Vec2 scrollViewPosition{};
    bool mapAlreadySaved = false; ///< The player's list holds the map's id.

    void Initialize() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;
    ExitResult Cleanup() override;

    /// Without an id the map takes a new one.
    void SaveMapToDB(std::optional<std::string> mapId = std::nullopt);
};

/// Keeps the map being edited among the bonus maps, under a name and id typed into an immediate dialog.
class SaveBonusMap : public BaseState {
public:
    static constexpr const char* kTitle = "Save Bonus Map:";
    static constexpr const char* kSaveLabel = "Save as New Map";

    engine::Vec2 scrollViewPosition{};
    std::string mapName;
    std::string mapId = "<<default mapid>>";

    void Initialize() override;
    void DrawGui() override;
    void SaveMapToDB();
};

} // namespace States
using States::SaveBonusMap;
using States::SaveMap;

/// Gives the world's map its name, id, owner and place in the map store, keeps a record of it, and lists it among the
/// player's maps. Shared by both saves.
void saveWorldMap(const std::string& name, const std::string& mapId, const std::string& path);

} // namespace Marblo
