#pragma once

#include "ballmaze/editor/editor_gui.h"
#include "ballmaze/model/level_map.h"
#include "ballmaze/shell/state_manager.h"
#include "engine/math/ray.h"
#include "engine/scene/template.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Marblo {

namespace States {

/// The map editor: a paged palette of tools, a rotation for the next tile, and the tile laid wherever the pointer
/// touches the ground. The camera tool drags the view instead.
class Editor : public BaseState {
public:
    /// Tools that lay no tile; they come first in the tool list.
    enum class SpecialTools { Camera = 0 };

    static constexpr const char* kArrowButtonTemplate = "ArrowButton";
    static constexpr float MaxEditorDistance = 50; ///< World units from the camera; a farther touch lays nothing.
    static constexpr int UpArrowId = -1;
    static constexpr int DownArrowId = -2;
    static constexpr int ButtonsPerPage = 6;
    static constexpr float kQuarterTurn = 90; ///< Degrees the rotation icon turns a step.

    LevelMap currentLevel;
    engine::Handle<EditorGUI> menuComponent;
    std::map<int, engine::Handle<engine::Object>> toolButtons;
    int currentPage = 0;
    int mapToolSelection = 0;   ///< An index into `Tools`.
    int currentOrientation = 0; ///< Quarter turns, 0 to 3, of the next tile.
    std::vector<std::string> tools;

    void Initialize() override;
    void Suspend() override;
    ExitResult Cleanup() override;
    void Resume(const ExitResult& results) override;
    void Update() override;
    void HandleUIEvent(engine::Object& source, const std::any& data) override;

    /// "Camera", then the palette's tile names in the registry's order; built on first use.
    const std::vector<std::string>& Tools();
    void SpawnToolButtons(int page);
    void UpdateButtonHighlights();
    /// Drags the camera while the camera tool is held down, and otherwise lets it glide.
    void UpdateCameraController();
    /// Whether the pointer is over one of the game's buttons.
    static bool IsClickBlockedByUI();

    /// The ids of a palette page's buttons in the order they are made: an up arrow, the tools, a down arrow. The last
    /// tool of the list is never among them.
    static std::vector<int> PageButtonIds(int page, int toolCount);
    /// The tile that a touch along the ray lays: on the ground plane, nearer than `MaxEditorDistance`, at the whole
    /// cell nearest the hit (halves to even). None for a miss.
    static std::optional<MapElement> TileAt(const engine::Ray& ray, const std::string& type, int orientation);

private:
    engine::Object* SpawnButton(const engine::Template& recipe, int id);
    const engine::Template* buttonTemplateFor(int tool);
    void turnRotationIcon();
    void paint();
    void applyLoadedMap(const ExitResult& results);
};

} // namespace States
using States::Editor;

} // namespace Marblo
