#pragma once

#include "ballmaze/shell/template_list.h"
#include "engine/graphics/mesh_view.h"
#include "engine/math/color.h"
#include "engine/scene/scenes.h"
#include "engine/ui/area.h"

#include <array>

namespace scenes {

/// The ball-maze game, Rollwright, in its one scene.
void buildBallMaze(engine::Scene& scene);
void addBallMazeScenes(engine::Scenes& catalogue);
/// The turning sea of islands and clouds under the boards, which the menus show. Returns the two rings' meshes.
std::array<engine::Handle<engine::MeshView>, 2> addBallMazeBackdrop(engine::Scene& scene);

/// The game's menu screens and world templates: what the scene registers.
std::vector<Marblo::TemplateList::MenuEntry> ballMazeMenus();
std::vector<Marblo::TemplateList::TemplateEntry> ballMazeTiles();
/// The sign-in and account screens.
std::vector<engine::Template> ballMazeSignInMenus();
/// The editor's menus, and the palette buttons that the tiles' rows carry, with the camera tool's row.
std::vector<Marblo::TemplateList::MenuEntry> ballMazeEditorMenus();
void addPaletteButtons(std::vector<Marblo::TemplateList::TemplateEntry>& rows);
/// How the game's immediate dialogs look.
engine::GuiSkin mazeGuiSkin();

/// A button of the game's menus, named by its object: it reports to the state on top of the stack.
engine::Object& mazeButton(engine::Object& parent, std::string name, std::string label, engine::Place place,
                           engine::Color fill);

/// The screens of the player's profile, such as a map's top times.
std::vector<Marblo::TemplateList::MenuEntry> ballMazeProfileMenus();

} // namespace scenes
