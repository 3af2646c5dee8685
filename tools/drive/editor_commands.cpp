/*
 * Opens one of two dialogs by pushing a state onto the game's state manager, which works only
 * while the map editor is the current state.
 */
#include "ballmaze/editor/editor.h"
#include "ballmaze/editor/export_map.h"
#include "ballmaze/editor/save_map.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "drive/commands.h"

namespace drive {
namespace {

using Marblo::CommonData;

/// `editor export` / `editor bonus`: opens that dialog over the map editor; see docs/driver.md.
Lines editor(Session& session, Arguments& arguments) {
    const std::string dialog = arguments.word();
    // Both pointers are tested before use, and the cast gives null when another state is on top.
    // This comes first, so a wrong dialog name is reported only with the editor open.
    if (!CommonData::mainGame || !CommonData::gameWorld ||
        !dynamic_cast<Marblo::Editor*>(&CommonData::mainGame->stateManager.CurrentState()))
        throw Failure("the ball-maze editor is not on top");
    Marblo::StateManager& states = CommonData::mainGame->stateManager;
    if (dialog == "export")
        states.PushState(std::make_unique<Marblo::ExportMap>(CommonData::gameWorld->worldMap));
    else if (dialog == "bonus")
        states.PushState(std::make_unique<Marblo::SaveBonusMap>());
    else
        throw Failure("editor takes \"export\" or \"bonus\"");
    // Two frames pass before the command answers, so the next script line meets the app after
    // them.
    session.runFrames(2);
    return {};
}

} // namespace

void addEditorCommands(CommandTable& table) {
    table["editor"] = editor;
}

} // namespace drive
