/*
 * Builds the editor's two screens and the buttons of its tile palette. addPaletteButtons dresses
 * the rows of tile templates with buttons, matching them by name against paletteLooks, and
 * ballMazeEditorMenus returns the screens themselves. editorMenu lays out the panels and hands
 * their objects to the EditorGUI fields, then three small components keep the screen in step with
 * the camera and the world map: a grid, a title and a hint. They look up the shared camera or
 * world at each update and do nothing while it is missing.
 */
#include "ballmaze/editor/editor.h"
#include "ballmaze/editor/save_map.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/kit/kit.h"

#include <cmath>

namespace scenes {
namespace {

using engine::Object;
using engine::Place;
using kit::literal;
namespace theme = kit::theme;
namespace type = kit::type;

// The name of the spare last row; no entry of paletteLooks has it.
constexpr const char* kSpareTool = "PaletteEnd";
// A palette button is as tall as a touch target, and its width also sets that of the palette card,
// which adds 16 on each side.
constexpr float paletteWidth = 232, paletteRow = theme::touch, paletteGap = 6;
constexpr float pictureSize = 52;
constexpr float topRow = 24, actionWidth = 160;
/// Round the point the camera looks at: enough cells to fill the view at the editor's distance.
constexpr int gridCells = 41;
// The grid sits a hundredth below height zero, so that it never shares a plane with a surface at
// zero.
constexpr float gridLine = 0.03f, gridHeight = -0.01f;

/// How each tool shows in the palette: its picture and its name.
struct PaletteLook {
    const char* tool;
    const char* picture;
    const char* label;
};
// The tool must match the name of a tile's row exactly; the label is only what the player reads,
// as with Jump and Spring. Camera has to stay first, since addPaletteButtons takes entry 0 for its
// row.
constexpr PaletteLook paletteLooks[]{{"Camera", "ballmaze/tiles/camera", "Move view"},
                                     {"Floor", "ballmaze/tiles/floor", "Floor"},
                                     {"Wall", "ballmaze/tiles/wall", "Wall"},
                                     {"Start", "ballmaze/tiles/start", "Start"},
                                     {"Goal", "ballmaze/tiles/goal", "Goal"},
                                     {"Booster", "ballmaze/tiles/booster", "Booster"},
                                     {"Sand", "ballmaze/tiles/sand", "Sand"},
                                     {"Jump", "ballmaze/tiles/jump", "Spring"},
                                     {"Mine", "ballmaze/tiles/mine", "Mine"},
                                     {"Switch", "ballmaze/tiles/switch", "Switch"},
                                     {"SpikesUp", "ballmaze/tiles/spikes_up", "Spikes up"},
                                     {"SpikesDown", "ballmaze/tiles/spikes_down", "Spikes down"},
                                     {"Teleport1", "ballmaze/tiles/teleport1", "Teleport 1"},
                                     {"Teleport2", "ballmaze/tiles/teleport2", "Teleport 2"},
                                     {"Teleport3", "ballmaze/tiles/teleport3", "Teleport 3"},
                                     {"Breakable", "ballmaze/tiles/breakable", "Crumbling"}};

/// Makes an object of the palette a button that reports its id to the editor.
Marblo::GUIEditorButton& editorButton(Object& button) {
    button.add<engine::Button>();
    button.add<engine::PointerEvents>();
    return button.add<Marblo::GUIEditorButton>();
}

// The look is captured by value, as the builder may run long after this call; its pointers lead to
// string literals, which last for the whole run.
engine::Template paletteButton(const PaletteLook& look) {
    return {
        std::string(look.tool) + "Button", [look](Object& root) {
            root.add<engine::Area>().setSize({paletteWidth, paletteRow});
            auto& plate = root.add<engine::Image>();
            plate.color = theme::control;
            plate.cornerRadius = theme::controlRadius;
            constexpr float inset = (paletteRow - pictureSize) / 2;
            auto& picture = kit::picture(root, look.picture, {inset, inset, pictureSize, pictureSize});
            // Twice the inset plus the picture is the row's height, so the text starts 4 past a
            // square of that height and stops 8 short of the right edge.
            const float textLeft = pictureSize + 2 * inset + 4;
            kit::text(root, literal(look.label), type::label, {textLeft, 0, paletteWidth - textLeft - 8, paletteRow});
            editorButton(root).sprite = picture;
        }};
}

engine::Template arrowButton() {
    return {"ArrowButton", [](Object& root) {
                root.add<engine::Area>().setSize({paletteWidth, paletteRow});
                auto& plate = root.add<engine::Image>();
                plate.color = theme::line;
                plate.cornerRadius = theme::controlRadius;
                auto& picture = kit::picture(root, "ballmaze/tiles/page_up",
                                             kit::middle(root, pictureSize, pictureSize), theme::text);
                editorButton(root).sprite = picture;
            }};
}

/// A button that does nothing, under a panel: while the pointer is on it the editor lays no tile.
void clickBlocker(Marblo::EditorGUI& menu, Object& root, Place place) {
    // It gets no image and its feedback is emptied. The menu knows it through ClickBlockers, so a
    // new panel needs a blocker of its own.
    Object& blocker = engine::createArea(root, "ClickBlocker", place);
    blocker.add<engine::Button>().feedback = {};
    blocker.add<engine::PointerEvents>();
    blocker.add<Marblo::GUIButton>();
    menu.ClickBlockers.emplace_back(blocker);
}

/// The faint lines between the cells, round the point the editor looks at, so that an empty map shows where tiles go.
class EditorGrid : public engine::Component {
public:
    void onStart() override {
        // Built at the first start and kept for later ones, so opening the editor again costs no
        // new mesh.
        static const engine::SharedMesh lines = [] {
            engine::Model model;
            const float length = gridCells;
            const float first = -length / 2;
            // One line more than there are cells, to close the last one: 41 cells take 42 lines
            // each way, from -20.5 to 20.5.
            for (int i = 0; i <= gridCells; ++i) {
                const float at = first + static_cast<float>(i);
                // The lines are opaque in the mesh; the view's tint makes them faint, at an alpha
                // of 0.35.
                model.box({gridLine, 0.002f, length}, theme::text.withAlpha(1), {at, 0, 0});
                model.box({length, 0.002f, gridLine}, theme::text.withAlpha(1), {0, 0, at});
            }
            return engine::SharedMesh(model);
        }();
        // A separate object of the scene and not a child of the menu, since it lies in the world.
        // It therefore has to be shown, hidden and destroyed by hand along with the menu.
        grid_ = engine::activeScene().create("EditorGrid");
        auto& view = grid_->add<engine::MeshView>(lines);
        view.tint = engine::Color{1, 1, 1, 0.35f};
        // Placed at once, so that it does not wait at the origin for the first late update.
        follow();
    }
    void onEnable() override { show(true); }
    void onDisable() override { show(false); }
    void onDestroy() override {
        // The grid may be gone already, or never have been made, so the handle is tested.
        if (grid_)
            grid_->destroy();
    }
    void onLateUpdate() override { follow(); }

private:
    void show(bool shown) {
        // Enabling can come before the start, when there is no grid yet.
        if (grid_)
            grid_->setActive(shown);
    }
    void follow() {
        const auto* camera = Marblo::CommonData::mainCamera.get();
        if (!grid_ || !camera)
            return;
        // Lines lie between cells, whose centres are whole numbers.
        const engine::Vec3 at = camera->editorCam;
        constexpr float half = 0.5f;
        grid_->setPosition({std::round(at.x) + half, gridHeight, std::round(at.z) + half});
    }
    engine::Handle<Object> grid_;
};

/// Tells what to do while the map has no tiles.
class EmptyMapHint : public engine::Component {
public:
    engine::Handle<Object> hint;
    void onUpdate() override {
        const auto* world = Marblo::CommonData::gameWorld.get();
        // Set on every update, so the card comes back as soon as the last tile is removed. The
        // component sits on the root, so hiding the card does not stop it.
        if (hint && world)
            hint->setActive(world->worldMap.elements.Count() == 0);
    }
};

/// The name of the map being edited, in the top row.
class MapTitle : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    void onUpdate() override {
        const auto* world = Marblo::CommonData::gameWorld.get();
        // Compared first, so that the text is set only when the name has changed, such as after
        // another map is loaded.
        if (text && world && text->text != world->worldMap.name)
            text->text = world->worldMap.name;
    }
};

engine::Template editorMenu() {
    return {
        "EditorMenu", [](Object& root) {
            auto& menu = mazeMenu<Marblo::EditorGUI>(root);
            root.add<EditorGrid>();
            // The blockers come first, so that the panels' own buttons lie over them.
            const Place palette{theme::margin, 104, paletteWidth + 32, 584};
            // Measured back from the bottom right corner of the 1280 by 720 screen, so width and
            // height each appear twice and must change together.
            const Place turning{1280 - theme::margin - 280, 720 - theme::margin - 112, 280, 112};
            // Covers the whole width of the top row and 8 below it, the gaps between its buttons
            // included.
            const Place top{0, 0, 1280, topRow + theme::touch + 8};
            for (const Place& panel : {palette, turning, top})
                clickBlocker(menu, root, panel);

            menu.MainButton =
                mazeButton(root, "MainButton", "Back", {theme::margin, topRow, 160, theme::touch}, theme::control);
            Object& actions =
                kit::row(root, {216, topRow, 3 * actionWidth + 2 * theme::smallGap, theme::touch}, theme::smallGap);
            menu.LoadButton = mazeButton(actions, "LoadButton", "Load", {}, theme::control);
            menu.SaveButton = mazeButton(actions, "SaveButton", "Save", {}, theme::control);
            menu.ClearButton = mazeButton(actions, "ClearButton", "Clear", {}, theme::danger);
            menu.ExportButton =
                mazeButton(root, "ExportButton", "Export", {740, topRow, actionWidth, theme::touch}, theme::control);
            menu.BonusButton =
                mazeButton(root, "BonusButton", "Bonus", {916, topRow, actionWidth, theme::touch}, theme::control);
            menu.PlayButton = mazeButton(root, "PlayButton", "Play",
                                         {1280 - theme::margin - 220, topRow, 220, theme::touch}, theme::accent);

            root.add<MapTitle>().text =
                kit::text(root, literal(""), type::label.centred(), {744, topRow, 260, theme::touch});

            Object& tiles = kit::card(root, palette);
            // Room for eight buttons with seven gaps. It starts empty: the tools' buttons come
            // from the rows that addPaletteButtons fills.
            menu.ToolPanel = kit::column(tiles, {16, 16, paletteWidth, 8 * paletteRow + 7 * paletteGap}, paletteGap);

            Object& highlight = engine::createArea(root, "Highlight");
            auto& frame = kit::box(highlight, theme::highlight, {}, theme::controlRadius + 4);
            frame.outline = 5;
            // A thick frame, so that the choice shows by its shape as well as its colour.
            frame.area().stretch({-5, -5});
            highlight.setActive(false);
            menu.Highlight = highlight;

            Object& turn = kit::card(root, turning);
            Object& icon = engine::createArea(turn, "TileRotationIcon", {16, 12, 88, 88});
            kit::picture(icon, "ballmaze/tiles/turn", kit::inside(icon));
            menu.TileRotationIcon = icon;
            menu.RotateButton = mazeButton(turn, "RotateButton", "Turn", {120, 24, 144, theme::touch}, theme::control);

            Object& hintCard = kit::card(root, {320, 600, 624, 88});
            kit::text(hintCard,
                      literal("Choose a tile on the left, then touch the grid to lay it.\nHold and move to paint."),
                      type::note.centred(), kit::inside(hintCard, 16));
            root.add<EmptyMapHint>().hint = hintCard;
        }};
}

// One card with three ways out: cancel, save, or save as new. The scrim goes in first, so that it
// dims the editor and not the card.
engine::Template saveMapMenu() {
    return {"SaveMapMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::SaveMapGUI>(root);
                kit::box(root, theme::scrim, kit::inside(root));
                Object& card = kit::card(root, kit::middle(root, 720, 344));
                kit::text(card, literal("Save map"), type::heading, {32, 24, 656, 44});
                kit::text(card, literal("Name"), type::label, {32, 84, 656, 32});
                menu.MapName = kit::inputField(card, literal("Name of the map"), {32, 120, 656, theme::touch});
                menu.MapName->object().name = "MapName";
                Object& row = kit::row(card, {32, 248, 656, theme::touch}, theme::smallGap);
                menu.CancelButton = mazeButton(row, "CancelButton", "Cancel", {}, theme::control);
                menu.SaveButton = mazeButton(row, "SaveButton", "Save", {}, theme::control);
                menu.SaveAsNewButton = mazeButton(row, "SaveAsNewButton", "Save as new", {}, theme::accent);
            }};
}

} // namespace

std::vector<Marblo::TemplateList::MenuEntry> ballMazeEditorMenus() {
    std::vector<Marblo::TemplateList::MenuEntry> menus;
    // Each entry is filed under its template's own name, so the two cannot differ.
    for (const engine::Template& made : {editorMenu(), saveMapMenu()})
        menus.push_back({made.name, made});
    return menus;
}

// Expects the tiles' rows to be there already; a row whose name is neither the arrow's nor in the
// table stays as it was. Call it once for a list, since each call adds the camera's row and the
// spare row again.
void addPaletteButtons(std::vector<Marblo::TemplateList::TemplateEntry>& rows) {
    for (Marblo::TemplateList::TemplateEntry& row : rows) {
        if (row.name == Marblo::Editor::kArrowButtonTemplate)
            row.buttonTemplate = arrowButton();
        for (const PaletteLook& look : paletteLooks)
            if (row.name == look.tool)
                row.buttonTemplate = paletteButton(look);
    }
    // The camera tool lays nothing; its row only carries its button.
    rows.push_back({"Camera", {}, paletteButton(paletteLooks[0]), false, 0});
    // The palette never gives its last tool a button, so a spare row that lays nothing comes after every tile.
    rows.push_back({kSpareTool, {}, {}, true, 0});
}

engine::GuiSkin mazeGuiSkin() {
    return {type::label.style, theme::text, theme::control, theme::card, theme::controlRadius};
}

} // namespace scenes
