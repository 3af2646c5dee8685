#include "ballmaze/menus/main_menu.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "drive/commands.h"

namespace drive {
namespace {

using Marblo::CommonData;

/// A main menu on top shows the buttons that the profile now allows.
void refreshMainMenu() {
    if (!CommonData::mainGame)
        return;
    if (auto* menu = dynamic_cast<Marblo::MainMenu*>(&CommonData::mainGame->stateManager.CurrentState()))
        menu->InitializeUI();
}

void addMap(Arguments& arguments, const std::string& list) {
    if (!CommonData::currentUser)
        throw Failure("there is no profile to add a map to");
    const std::string id = arguments.word();
    const std::string name = arguments.text();
    Marblo::UserData& user = CommonData::currentUser->data;
    if (list == "own")
        user.AddMap(name, id);
    else if (list == "shared")
        user.AddSharedMap(name, id);
    else
        user.AddBonusMap(name, id);
}

/// `profile ID NAME`, `profile own|shared|bonus MAPID NAME`, `profile none`: see docs/driver.md.
Lines profile(Session& session, Arguments& arguments) {
    const std::string first = arguments.word();
    if (first == "none") {
        CommonData::currentUser.reset();
    } else if (first == "own" || first == "shared" || first == "bonus") {
        addMap(arguments, first);
    } else {
        Marblo::DBStruct<Marblo::UserData> record(CommonData::kUsersPath + first, CommonData::app);
        record.Initialize(Marblo::UserData(arguments.text(), first));
        CommonData::currentUser = std::move(record);
        // A profile belongs to a player who signed in.
        CommonData::isNotSignedIn = false;
    }
    refreshMainMenu();
    session.runFrames(2);
    return {};
}

} // namespace

void addBallMazeCommands(CommandTable& table) {
    table["profile"] = profile;
}

} // namespace drive
