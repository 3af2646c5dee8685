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
/// The Back button at the top left of a menu, named by its object.
engine::Object& mazeBackButton(engine::Object& root, std::string name);

/// Where the game's menus draw among the canvases; a dialog draws above them.
constexpr int mazeMenuOrder = 5;
/// Makes `root` a canvas over the whole screen, in front of the world, as every menu of the game is.
void makeMazeMenuCanvas(engine::Object& root);
/// A menu of the game: its component on a canvas of its own.
template <class Menu>
Menu& mazeMenu(engine::Object& root) {
    makeMazeMenuCanvas(root);
    return root.add<Menu>();
}

/// The screens of the player's profile, such as a map's top times.
std::vector<Marblo::TemplateList::MenuEntry> ballMazeProfileMenus();

} // namespace scenes
