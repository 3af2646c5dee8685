/*
 * Runs the map editor as one state on the state stack. UI events change the selected tool, the
 * palette page and the rotation; the per-frame update reads the tool and the rotation and lays a
 * tile where the pointer's ray meets the ground. The map being edited lives in the shared game
 * world, which stays in place while loading, saving or playing covers the editor and is disposed
 * of on leaving. A loaded map comes back as the result handed to the resume step. The menu has to
 * be spawned before the palette, whose buttons become its children.
 */
#include "ballmaze/editor/editor.h"

#include "ballmaze/editor/load_map.h"
#include "ballmaze/editor/save_map.h"
#include "ballmaze/play/gameplay.h"
#include "ballmaze/profile/waiting_for_db_load.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/start_position.h"
#include "engine/graphics/camera.h"
#include "engine/math/rotation.h"
#include "engine/services/input.h"
#include "engine/services/log.h"
#include "engine/ui/area.h"
#include "engine/ui/interaction.h"

#include <algorithm>

namespace Marblo {
namespace {

constexpr const char* kCameraToolName = "Camera";
// Also the camera's index in the tool list, so `Tools` has to put its name first.
constexpr int kCameraTool = static_cast<int>(Editor::SpecialTools::Camera);
constexpr int kTurns = 4;
constexpr float kHalfTurn = 180;

void setCameraMode(CameraController::CameraMode mode) {
    if (CommonData::mainCamera)
        CommonData::mainCamera->mode = mode;
}

void setVisible(const engine::Handle<engine::Object>& object, bool visible) {
    if (object)
        object->setActive(visible);
}

/// Where a touch at the pointer points: from the camera, or, on a head-mounted display, straight up from the origin.
std::optional<engine::Ray> pointerRay() {
    if (CommonData::inVrMode)
        return engine::Ray{{0, 0, 0}, {0, 1, 0}};
    const auto* camera =
        CommonData::mainCamera ? CommonData::mainCamera->object().getInChildren<engine::Camera>() : nullptr;
    if (!camera)
        return std::nullopt;
    return camera->view().rayThrough(engine::input().pointer());
}

// The component may sit on a child of the tile's object, so children are searched too; a cell
// without an object is passed over.
bool hasStartTile(const GameWorld& world) {
    return std::ranges::any_of(world.sceneObjects, [](const auto& entry) {
        return entry.second && entry.second->template getInChildren<StartPosition>();
    });
}

} // namespace

void Editor::Initialize() {
    MainGame& game = *CommonData::mainGame;
    game.SelectAndPlayMusic(CommonData::templates->menuMusic, true);
    menuComponent = SpawnUI<EditorGUI>(StringConstants::EditorMenu);
    currentLevel = LevelMap{};
    const auto& profile = CommonData::currentUser;
    // A fresh key keeps a new map apart from the player's earlier ones. Without a profile the key
    // is empty and the owner is the default one; the last argument leaves the map without a store
    // path until it is saved.
    CommonData::gameWorld->worldMap.SetProperties(LevelMap::kDefaultName, profile ? profile->GetUniqueKey() : "",
                                                  profile ? profile->data.id : LevelMap::kDefaultOwnerId, std::nullopt);
    // A new map begins round the origin, wherever the menus left the camera.
    if (CommonData::mainCamera)
        CommonData::mainCamera->MoveCameraTo({});
    UpdateCameraController();
    setCameraMode(CameraController::CameraMode::Editor);
    SpawnToolButtons(0);
    turnRotationIcon();
    setVisible(menuComponent->ExportButton, false);
    setVisible(menuComponent->BonusButton, false);
}

// Unlike `Cleanup`, this leaves the world undisposed, so that `Resume` can respawn it.
void Editor::Suspend() {
    HideUI();
    setCameraMode(CameraController::CameraMode::Menu);
}

ExitResult Editor::Cleanup() {
    DestroyUI();
    setCameraMode(CameraController::CameraMode::Menu);
    CommonData::gameWorld->DisposeWorld();
    return std::nullopt;
}

void Editor::Resume(const ExitResult& results) {
    CommonData::mainGame->SelectAndPlayMusic(CommonData::templates->menuMusic, true);
    ShowUI();
    // The map being edited comes back before any load result is looked at, so a failed load still
    // leaves it on the screen.
    CommonData::gameWorld->RespawnWorld();
    setCameraMode(CameraController::CameraMode::Editor);
    // Other states return here as well. A cancelled `LoadMap` names another source type, so its
    // result is not taken for a loaded map.
    if (results && results->from<WaitingForDBLoad<LevelMap>>())
        applyLoadedMap(results);
    UpdateCameraController();
}

void Editor::applyLoadedMap(const ExitResult& results) {
    // Given a pointer, any_cast returns null instead of throwing when the result holds another
    // type, so the check below covers that case too.
    const auto* loaded = std::any_cast<WaitingForDBLoad<LevelMap>::Results>(&results->data);
    if (!loaded || !loaded->wasSuccessful || !loaded->results) {
        engine::log::warning("Map load complete, but not successful...");
        manager->PushState(std::make_unique<BasicDialog>(
            "Unable to load map.\nThe map store could not be reached. The map you are editing is as it was."));
        return;
    }
    currentLevel = *loaded->results;
    currentLevel.DatabasePath = loaded->path;
    GameWorld& world = *CommonData::gameWorld;
    // The old tiles have to go first, or they would stand among those of the loaded map.
    world.DisposeWorld();
    world.SpawnWorld(currentLevel);
    engine::log::info("Map load complete!");
}

void Editor::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!menuComponent)
        return;
    EditorGUI& menu = *menuComponent;
    if (is(source, menu.MainButton))
        return manager->SwapState(NewMainMenu());
    if (is(source, menu.ClearButton))
        return CommonData::gameWorld->DisposeWorld();
    if (is(source, menu.LoadButton))
        return manager->PushState(std::make_unique<LoadMap>());
    if (is(source, menu.SaveButton))
        return manager->PushState(std::make_unique<SaveMap>());
    if (is(source, menu.PlayButton)) {
        // Play would wait for a ball that never comes.
        if (!hasStartTile(*CommonData::gameWorld))
            return manager->PushState(
                std::make_unique<BasicDialog>("This map has no start tile yet.\nLay one from the palette, then play."));
        return manager->PushState(std::make_unique<Gameplay>(Gameplay::GameplayMode::Editor));
    }
    if (is(source, menu.RotateButton)) {
        // Wraps after three quarter turns: (3 + 1) % 4 is 0, which keeps the value within 0 to 3.
        currentOrientation = (currentOrientation + 1) % kTurns;
        return turnRotationIcon();
    }
    const auto tapped = std::ranges::find_if(toolButtons, [&](const auto& entry) { return is(source, entry.second); });
    if (tapped == toolButtons.end())
        return;
    // Turning the page remakes the buttons, so the id is copied first.
    const int id = tapped->first;
    if (id == UpArrowId || id == DownArrowId) {
        // The page needs no range check here, because `PageButtonIds` offers an arrow only when
        // there is a page in that direction.
        currentPage += id == UpArrowId ? -1 : 1;
        return SpawnToolButtons(currentPage);
    }
    // The earlier choice is kept because the camera needs telling only when its tool is picked up
    // or put down, not when one tile replaces another.
    const int earlier = std::exchange(mapToolSelection, id);
    UpdateButtonHighlights();
    if (earlier != mapToolSelection && (earlier == kCameraTool || mapToolSelection == kCameraTool))
        UpdateCameraController();
}

void Editor::Update() {
    const std::optional<engine::Ray> ray = pointerRay();
    // Runs ahead of the returns below, so that the frame in which the pointer is released also
    // ends the drag.
    if (mapToolSelection == kCameraTool)
        UpdateCameraController();
    // Index 0 is the camera tool, which lays nothing; tiles start at 1.
    if (!ray || !engine::input().pointerHeld() || IsClickBlockedByUI() || mapToolSelection < 1)
        return;
    // A tap shorter than a frame has left its button by the time the frame runs; the point still lies on it.
    if (engine::interaction().pointerOverUi())
        return;
    const std::vector<std::string>& names = Tools();
    if (mapToolSelection >= static_cast<int>(names.size()))
        return;
    const auto tile = TileAt(*ray, names[static_cast<std::size_t>(mapToolSelection)], currentOrientation);
    if (!tile)
        return;
    GameWorld& world = *CommonData::gameWorld;
    // Holding still repaints the same cell every frame; the tile standing there is that tile already.
    if (const MapElement* standing = world.worldMap.elements.Find(tile->GetStringKey());
        standing && *standing == *tile) {
        // Nothing is placed again, but the world is still marked as having pending edits.
        world.HasPendingEdits = true;
        return;
    }
    world.PlaceTile(*tile);
}

// Depends on its arguments and the fixed ground plane, not on the editor's state. A hit exactly
// `MaxEditorDistance` away already counts as a miss. Halves go to the even cell: 2.5 becomes 2 and
// 3.5 becomes 4.
std::optional<MapElement> Editor::TileAt(const engine::Ray& ray, const std::string& type, int orientation) {
    const auto hit = CommonData::kZeroPlane.meet(ray);
    if (!hit || glm::distance(*hit, ray.origin) >= MaxEditorDistance)
        return std::nullopt;
    MapElement element;
    element.type = type;
    // Adding zero turns a rounded -0 into 0, whose key is the same cell's.
    element.position = glm::roundEven(*hit) + engine::Vec3(0);
    element.orientation = orientation;
    return element;
}

// Button ids and `mapToolSelection` are indexes into this list, so its order must not change while
// the editor is open. It is filled once, and later calls return the same vector.
const std::vector<std::string>& Editor::Tools() {
    if (tools.empty()) {
        tools.emplace_back(kCameraToolName);
        if (CommonData::templates)
            std::ranges::copy(CommonData::templates->templateNames, std::back_inserter(tools));
    }
    return tools;
}

// The set of active buttons is shared by the whole game, so the menu's `ClickBlockers` can stop a
// touch just as the palette's buttons do.
bool Editor::IsClickBlockedByUI() {
    return !GUIButton::allActiveButtons.empty();
}

void Editor::UpdateCameraController() {
    CameraController* camera = CommonData::mainCamera.get();
    if (!camera)
        return;
    // Both conditions are needed: with a tile tool held down the camera stays in editor mode, and
    // the pointer paints instead. The mode and the mouse flag are set from this one value so that
    // they agree.
    const bool dragging = mapToolSelection == kCameraTool && engine::input().pointerHeld();
    camera->mode = dragging ? CameraController::CameraMode::Dragging : CameraController::CameraMode::Editor;
    camera->MouseControlsEditorCamera = dragging;
}

// With 15 tools the last is left out, so ids 0 to 13 are shown. Page 0 gives 0 to 5 and a down
// arrow; page 1 gives an up arrow, 6 to 11 and a down arrow; page 2 gives an up arrow, 12 and 13.
std::vector<int> Editor::PageButtonIds(int page, int toolCount) {
    std::vector<int> ids;
    const int first = page * ButtonsPerPage;
    const int end = std::min(first + ButtonsPerPage, toolCount - 1);
    if (page > 0)
        ids.push_back(UpArrowId);
    for (int tool = first; tool < end; ++tool)
        ids.push_back(tool);
    if (first + ButtonsPerPage < toolCount - 1)
        ids.push_back(DownArrowId);
    return ids;
}

// Returns a pointer into the template registry, or null if there is no usable template. A tool
// without a button template of its own borrows that of tool 0, the camera. Negative ids are the
// two arrows, which share one template.
const engine::Template* Editor::buttonTemplateFor(int tool) {
    const TemplateList& registry = *CommonData::templates;
    const std::vector<std::string>& names = Tools();
    // A name missing from the registry and an entry with an empty button template both give null,
    // so the caller needs a single test.
    const auto named = [&](int index) -> const engine::Template* {
        const TemplateList::TemplateEntry* row = registry.find(names[static_cast<std::size_t>(index)]);
        return row && row->buttonTemplate ? &row->buttonTemplate : nullptr;
    };
    if (tool >= 0) {
        if (const engine::Template* own = named(tool))
            return own;
        return named(0);
    }
    const TemplateList::TemplateEntry* arrow = registry.find(kArrowButtonTemplate);
    return arrow && arrow->buttonTemplate ? &arrow->buttonTemplate : nullptr;
}

void Editor::SpawnToolButtons(int page) {
    EditorGUI& menu = *menuComponent;
    // The marker may be a child of a button about to be destroyed and would go with it, so it is
    // first handed back to the menu.
    if (menu.Highlight)
        menu.Highlight->setParent(&menu.object(), engine::Keep::LocalPlacement);
    for (const auto& [id, button] : toolButtons)
        if (button)
            button->destroy();
    // The handles of the old page are dropped before new buttons are entered, because ids such as
    // the arrows' come up again on other pages.
    toolButtons.clear();
    for (const int id : PageButtonIds(page, static_cast<int>(Tools().size()))) {
        const engine::Template* recipe = buttonTemplateFor(id);
        if (!recipe) {
            engine::log::error("The editor has no button for tool " + std::to_string(id));
            continue;
        }
        engine::Object* button = SpawnButton(*recipe, id);
        // The shared arrow template serves as the up arrow as it is; half a turn makes it point
        // down.
        if (button && id == DownArrowId)
            button->setLocalAngle(kHalfTurn);
    }
    // The selection outlasts a page turn, so the marker has to find its button among the new ones
    // or be hidden.
    UpdateButtonHighlights();
}

engine::Object* Editor::SpawnButton(const engine::Template& recipe, int id) {
    engine::Object& button = engine::spawn(recipe, *menuComponent->ToolPanel);
    auto* editorButton = button.get<GUIEditorButton>();
    if (!editorButton) {
        engine::log::error("The editor's button template " + recipe.name + " has no GUIEditorButton");
        return &button;
    }
    // The id is kept twice: on the button itself, and as the key by which `HandleUIEvent` tells
    // which button was tapped.
    editorButton->buttonId = id;
    toolButtons[id] = button;
    return &button;
}

void Editor::UpdateButtonHighlights() {
    EditorGUI& menu = *menuComponent;
    if (!menu.Highlight)
        return;
    // Looks for the selected tool on the current page. Its button may be absent, since turning the
    // page does not change the selection.
    for (const auto& [id, button] : toolButtons) {
        if (id != mapToolSelection || !button)
            continue;
        menu.Highlight->setActive(true);
        menu.Highlight->setParent(button.get(), engine::Keep::LocalPlacement);
        // On a canvas the marker frames the button; in the world it stands a unit before it.
        if (auto* area = menu.Highlight->get<engine::Area>())
            area->stretch();
        else
            menu.Highlight->setLocalPosition(-engine::axis::forward);
        return;
    }
    // The selected tool is on another page, so the marker waits under the menu, hidden, until its
    // button is made again.
    menu.Highlight->setParent(&menu.object(), engine::Keep::LocalPlacement);
    menu.Highlight->setActive(false);
}

// Sets the angle outright instead of adding to it, so repeated calls do no harm: orientation 1
// gives -90 degrees and orientation 3 gives -270.
void Editor::turnRotationIcon() {
    if (menuComponent && menuComponent->TileRotationIcon)
        menuComponent->TileRotationIcon->setLocalAngle(-kQuarterTurn * static_cast<float>(currentOrientation));
}

} // namespace Marblo
