/*
 * Runs the main menu: it spawns the menu, decides which buttons show and turns presses into state
 * changes. InitializeUI runs at the start and on each return, except when Resume has to fetch the
 * profile first. Other threads hand states over through QueueState, and Update pushes them one at
 * a time; the two share statesToShow under stateStackLock.
 */
#include "ballmaze/menus/main_menu.h"

#include "ballmaze/editor/editor.h"
#include "ballmaze/menus/license_dialog.h"
#include "ballmaze/menus/online_level_select.h"
#include "ballmaze/menus/settings_menu.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/profile/fetch_user_data.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/signin/choose_sign_in_menu.h"
#include "ballmaze/signin/manage_account.h"
#include "engine/services/cloud.h"
#include "engine/services/log.h"
#include "engine/services/time.h"

namespace Marblo {
namespace {

void setVisible(const engine::Handle<engine::Object>& button, bool visible) {
    if (button)
        button->setActive(visible);
}

/// The app's signed-in cloud user, if any.
std::optional<engine::CloudUser> cloudUser() {
    // Without a cloud service the player counts as signed out.
    engine::Cloud* cloud = engine::services().find<engine::Cloud>();
    return cloud ? cloud->auth().currentUser() : std::nullopt;
}

} // namespace

std::unique_ptr<BaseState> States::NewMainMenu() {
    return std::make_unique<MainMenu>();
}

void MainMenu::Initialize() {
    CommonData::mainGame->SelectAndPlayMusic(CommonData::templates->menuMusic, true);
    InitializeUI();
}

void MainMenu::InitializeUI() {
    // The menu is spawned once and kept. Later calls show it again and work out the buttons
    // afresh, since the sign-in or the profile may have changed meanwhile.
    if (!menuComponent)
        menuComponent = SpawnUI<MainMenuGUI>(StringConstants::MainMenu);
    ShowUI();
    MainMenuGUI& menu = *menuComponent;
    const bool online = CommonData::ShowInternetMenus();
    // Null while no profile is loaded, which hides the shared and bonus buttons just as an empty
    // list does.
    const UserData* profile = CommonData::currentUser ? &CommonData::currentUser->data : nullptr;
    setVisible(menu.SharedLevelsButton, online && profile && !profile->sharedMaps.empty());
    setVisible(menu.BonusLevelsButton, online && profile && !profile->bonusMaps.empty());
    setVisible(menu.AccountButton, online);
    setVisible(menu.EditorButton, !CommonData::inVrMode && online);
    setVisible(menu.SignInButton, CommonData::isNotSignedIn);
}

void MainMenu::Resume(const ExitResult& results) {
    CommonData::mainGame->SelectAndPlayMusic(CommonData::templates->menuMusic, true);
    // These returns build the menu without looking at the profile again. Otherwise a fetch that
    // left currentUser null would be pushed anew each time it came back.
    if (results && (results->from<FetchUserData>() || results->from<WaitForTask>()))
        return InitializeUI();
    if (const auto user = cloudUser(); user && !CommonData::currentUser) {
        // The fetch's return lands above, and builds the menu then.
        manager->PushState(std::make_unique<FetchUserData>(user->id));
        return;
    }
    InitializeUI();
}

ExitResult MainMenu::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

void MainMenu::Update() {
    std::unique_ptr<BaseState> next;
    {
        // The lock covers only the take from the stack. It is released before PushState, because
        // the mutex is not recursive and a QueueState call made during the push would lock it
        // twice.
        const std::lock_guard lock(stateStackLock);
        if (statesToShow.empty())
            return;
        // The state queued last goes first. The others wait for later calls of Update.
        next = std::move(statesToShow.top());
        statesToShow.pop();
    }
    manager->PushState(std::move(next));
}

void MainMenu::QueueState(std::unique_ptr<BaseState> state) {
    const std::lock_guard lock(stateStackLock);
    statesToShow.push(std::move(state));
}

// Play, the editor and the two map lists take the menu's place, while settings, licences, account
// and sign-in are pushed over it and lead back through Resume.
void MainMenu::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!menuComponent)
        return;
    MainMenuGUI& menu = *menuComponent;
    if (is(source, menu.PlayButton))
        manager->SwapState(std::make_unique<LevelSelect>());
    else if (is(source, menu.EditorButton))
        manager->SwapState(std::make_unique<Editor>());
    else if (is(source, menu.SettingsButton))
        manager->PushState(std::make_unique<SettingsMenu>());
    else if (is(source, menu.LicenseButton))
        manager->PushState(std::make_unique<LicenseDialog>());
    else if (is(source, menu.AccountButton))
        manager->PushState(std::make_unique<ManageAccount>());
    else if (is(source, menu.SignInButton))
        manager->PushState(std::make_unique<ChooseSignInMenu>());
    else if (is(source, menu.ExitButton)) {
        // The time scale belongs to the whole engine, so it is reset before leaving; a slowed or
        // stopped clock would otherwise outlast the game.
        engine::time().setScale(1);
        // Calling an empty std::function throws, so nothing happens here until the scene has set
        // one.
        if (leaveGame)
            leaveGame();
    } else if (is(source, menu.SharedLevelsButton))
        manager->SwapState(std::make_unique<SharedLevelSelect>());
    else if (is(source, menu.BonusLevelsButton))
        manager->SwapState(std::make_unique<BonusLevelSelect>());
}

void MainMenu::HandleConversionResult(const engine::AsyncTask& task) {
    // A task in none of these three states logs nothing.
    if (task.cancelled()) {
        engine::log::info("Conversion canceled.");
    } else if (task.faulted()) {
        engine::log::info("Conversion encountered an error:\n" + task.error());
    } else if (task.completed()) {
        engine::log::info("Conversion completed successfully!");
        engine::log::info("ConvertInvitation: Successfully converted invitation");
    }
}

} // namespace Marblo
