#pragma once

#include "ballmaze/shell/gui_button.h"
#include "engine/ui/image.h"

#include <vector>

namespace Marblo {

namespace Menus {

/// A button of the editor's palette: a tool, or one of the two page arrows.
class GUIEditorButton : public GUIButton {
public:
    /// A tool's index, or `Editor::UpArrowId` / `Editor::DownArrowId`.
    int buttonId = 0;
    /// The tool's picture.
    engine::Handle<engine::Image> sprite;

    GUIEditorButton() { currentScale = 1; }
};

/// The editor's menu: the map's actions, the palette and the rotation of the next tile.
struct EditorGUI : BaseMenu {
    engine::Handle<engine::Object> MainButton, LoadButton, SaveButton, ClearButton, PlayButton, ExportButton,
        BonusButton;
    /// Holds the palette's buttons, which the editor makes page by page.
    engine::Handle<engine::Object> ToolPanel;
    /// Marks the selected tool's button.
    engine::Handle<engine::Object> Highlight;
    engine::Handle<engine::Object> RotateButton;
    /// Points the way the next tile will face.
    engine::Handle<engine::Object> TileRotationIcon;
    /// Buttons that do nothing but lie under the menu's panels, so that a touch on a panel lays no tile behind it.
    std::vector<engine::Handle<engine::Object>> ClickBlockers;
};

} // namespace Menus
using Menus::EditorGUI;
using Menus::GUIEditorButton;

} // namespace Marblo
