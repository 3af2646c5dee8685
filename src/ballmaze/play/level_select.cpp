/*
 * Lists levels in pages, previews the selected one in the world and starts play on it. A click
 * only changes mapSelection; the next Update sees that it differs from currentLoadedMap and calls
 * LoadLevel, which builds the world and moves the camera. Play is pushed on top, so the list and
 * its world stay in place beneath it. LevelSelect supplies the built-in levels, and its
 * index-based loader also serves the finish screen.
 */
#include "ballmaze/play/level_select.h"

#include "ballmaze/play/gameplay.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/camera_framing.h"
#include "ballmaze/world/game_world.h"
#include "core/log/manager_script.h"
#include "engine/scene/template.h"
#include "engine/services/resources.h"

#include <algorithm>

namespace Marblo {
namespace {

/// The screen beside the list card, below the row of the top buttons, in screen points from the bottom left.
const engine::Rect besideTheList{{464, 20}, {1256, 616}};
/// Tiles reach from a unit below the grid to the top of the goal's flag.
constexpr float tilesBottom = -1, tilesTop = 1.2f;
// Element positions are taken as the middle of a cell, so the map reaches half a unit further on
// each side.
constexpr float halfCell = 0.5f;

} // namespace

std::string readTextResource(const std::string& name) {
    // The first extension that exists wins, so a .json resource hides a .txt one of the same name.
    for (const char* extension : {".json", ".txt"})
        if (auto text = engine::resources().read("ballmaze/" + name + extension))
            return std::move(*text);
    throw MapFormatError("The built-in resource " + name + " is missing");
}

void BaseLevelSelect::MenuStart(std::vector<std::string> names, const std::string& title) {
    levelNames = std::move(names);
    // The menu has to exist before the buttons are built, because buildButtons uses it unchecked.
    menuComponent = SpawnUI<LevelSelectGUI>(StringConstants::LevelSelectMenu);
    menuComponent->SelectionText->text = title;
    buildButtons();
    ChangePage(0);
}

void BaseLevelSelect::ChangePage(int delta) {
    currentPage += delta;
    // Pages count from 0: 5 names give 4 / 5 = 0, 11 names give 10 / 5 = 2. An empty list gives -1
    // / 5, which is 0 in whole numbers, so it still has one page.
    const int lastPage = std::max(0, (static_cast<int>(levelNames.size()) - 1) / ButtonsPerPage);
    // A step past either end stays on that end's page.
    currentPage = std::clamp(currentPage, 0, lastPage);
    if (!menuComponent)
        return;
    menuComponent->BackButton->setActive(currentPage != 0);
    menuComponent->ForwardButton->setActive(currentPage != lastPage);
    buildButtons();
}

void BaseLevelSelect::buildButtons() {
    // The old page's buttons are destroyed before the map forgets them, or they would stay in the
    // panel.
    for (const auto& [index, button] : levelButtons)
        if (button)
            button->destroy();
    levelButtons.clear();
    LevelSelectGUI& menu = *menuComponent;
    menu.TopTimesButton->setActive(CommonData::ShowInternetMenus());
    const int first = currentPage * ButtonsPerPage;
    // The last page may be short: with 7 names, page 1 starts at 5 and ends before 7, giving two
    // buttons.
    const int end = std::min(first + ButtonsPerPage, static_cast<int>(levelNames.size()));
    for (int index = first; index < end; ++index) {
        engine::Object& button =
            engine::spawn(CommonData::templates->menuTemplate(StringConstants::LevelSelectButton), *menu.Panel);
        auto* label = button.get<LevelSelectButtonGUI>();
        if (!label) {
            core::ManagerScript::logcatError("The level button template lacks its label component");
            continue;
        }
        label->buttonId = index;
        label->ButtonText->text = levelNames[static_cast<std::size_t>(index)];
        // The key is the index in the whole list, not the place on the page, so a click gives the
        // level directly.
        levelButtons[index] = button;
    }
    colourButtons();
}

// When the selected level is on another page, no button here gets the selected colour.
void BaseLevelSelect::colourButtons() {
    for (const auto& [index, button] : levelButtons)
        if (button)
            if (auto* label = button->get<LevelSelectButtonGUI>())
                label->ButtonText->color = label->buttonId == mapSelection ? SelectedButtonColor : ActiveButtonColor;
}

void BaseLevelSelect::CancelButtonPressed() {
    manager->SwapState(NewMainMenu());
}

void BaseLevelSelect::Update() {
    if (mapSelection == currentLoadedMap)
        return;
    // The index is noted before loading, so a level that fails is tried once and not again on
    // every update. It starts at -1 while the selection starts at 0, so the first update loads the
    // first level.
    currentLoadedMap = mapSelection;
    LoadLevel(currentLoadedMap);
}

ExitResult BaseLevelSelect::Cleanup() {
    DestroyUI();
    if (CommonData::gameWorld)
        CommonData::gameWorld->DisposeWorld();
    return std::nullopt;
}

void BaseLevelSelect::previewWholeMap() const {
    GameWorld* world = CommonData::gameWorld.get();
    CameraController* controller = CommonData::mainCamera.get();
    const auto* camera = controller ? controller->object().getInChildren<engine::Camera>() : nullptr;
    // An empty map has no first element to start the bounds from.
    if (!world || !camera || world->worldMap.elements.Count() == 0)
        return;
    const engine::Vec3 first = world->worldMap.elements.Values.front().position;
    // Both corners start at the first element, so the origin is not drawn into the bounds of a map
    // that lies away from it.
    engine::Bounds map{first, first};
    for (const MapElement& element : world->worldMap.elements.Values)
        map = map.including(element.position);
    // A single tile at (3, 0, 3) gives a box from (2.5, -1, 2.5) to (3.5, 1.2, 3.5).
    map.min += engine::Vec3(-halfCell, tilesBottom, -halfCell);
    map.max += engine::Vec3(halfCell, tilesTop, halfCell);
    const engine::Vec3 back = controller->offsetDirection();
    engine::View view = camera->view();
    view.rotation = engine::lookRotation(-back, CameraController::kUpVector);
    // If the view looked straight down, with a framing height of 25 and a view distance of 10, the
    // point handed over would lie at height 15.
    const engine::Vec3 standAt = framingPosition(view, map, besideTheList);
    // The menu camera stands its view distance back from the point it is given.
    controller->MoveCameraTo(standAt - controller->ViewDistance * back);
}

void BaseLevelSelect::report(const std::string& message) {
    core::ManagerScript::logcatError(message);
    manager->PushState(std::make_unique<BasicDialog>(message));
}

void BaseLevelSelect::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!menuComponent)
        return;
    LevelSelectGUI& menu = *menuComponent;
    for (const auto& [index, button] : levelButtons)
        if (is(source, button)) {
            // Loading is left to Update, so several clicks before it runs load only the last
            // choice.
            mapSelection = index;
            colourButtons();
            LevelSelected(index);
            return;
        }
    if (is(source, menu.BackButton))
        ChangePage(-1);
    else if (is(source, menu.ForwardButton))
        ChangePage(1);
    else if (is(source, menu.PlayButton)) {
        if (CommonData::gameWorld && CommonData::gameWorld->worldMap.elements.Count() == 0)
            return report("This level has no tiles to play on. Choose another level.");
        // The controller prompt later swaps itself for Gameplay, so on both paths play ends up
        // directly above this list.
        if (CommonData::inVrMode)
            manager->PushState(std::make_unique<ControllerHelp>(Gameplay::GameplayMode::Gameplay));
        else
            manager->PushState(std::make_unique<Gameplay>(Gameplay::GameplayMode::Gameplay));
    } else if (is(source, menu.CancelButton))
        CancelButtonPressed();
}

void LevelSelect::InitializeLevels() {
    core::ManagerScript::logcat("InitializeLevels");
    levelDir = LevelDirectory::FromJson(readTextResource(kLevelListResource), kLevelListResource);
    for (const PremadeLevelEntry& level : levelDir.levels)
        core::ManagerScript::logcat("level name: " + level.name);
}

void LevelSelect::Initialize() {
    std::vector<std::string> names;
    try {
        InitializeLevels();
        for (const PremadeLevelEntry& level : levelDir.levels)
            names.push_back(level.name);
    } catch (const MapFormatError& error) {
        // With the directory emptied no index is valid, so the first update's LoadLevel returns
        // quietly. The empty list is built before the report, so the dialog has a menu beneath it.
        levelDir = {};
        MenuStart({}, StringConstants::SelectMapTitle);
        return report(std::string("The levels could not be read.\n") + error.what());
    }
    MenuStart(std::move(names), StringConstants::SelectMapTitle);
}

void LevelSelect::LoadLevel(int index) {
    if (index < 0 || index >= static_cast<int>(levelDir.levels.size()))
        return;
    try {
        LoadLevelByIndex(index);
    } catch (const std::exception& error) {
        // The world is cleared so that the level shown before does not stay in view under a
        // selection it does not match.
        if (CommonData::gameWorld)
            CommonData::gameWorld->DisposeWorld();
        report("This level could not be loaded.\n" + std::string(error.what()));
    }
}

void LevelSelect::LoadLevelByIndex(int index) {
    const PremadeLevelEntry& entry = levelDir.levels.at(static_cast<std::size_t>(index));
    // The level is read and parsed before the old world is disposed of, so a missing or malformed
    // resource throws while that world still stands. An index out of range throws even earlier,
    // from at().
    currentLevel = LevelMap::FromJson(readTextResource(entry.filename), entry.filename);
    currentLevel.DatabasePath.reset();
    GameWorld& world = *CommonData::gameWorld;
    world.DisposeWorld();
    world.SpawnWorld(currentLevel);
    // This is set only once the world has been spawned; the finish screen adds 1 to it to find the
    // next level.
    lastLoadedMapId = index;
    previewWholeMap();
}

} // namespace Marblo
