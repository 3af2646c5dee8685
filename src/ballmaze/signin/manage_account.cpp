/*
 * Runs the account screens as states on the manager's stack. ManageAccount shows what fits the
 * current cloud user and leads to linking an address, signing out or deleting the account. Linking
 * and deleting start a cloud task and push a WaitForTask over the state, whose exit value reaches
 * Resume, where WaitedTask picks out the ended task. Signing out and a completed deletion both
 * pass through forgetTheAccount, so that the stored sign-in method, the profile and the main
 * menu's flag change together.
 */
#include "ballmaze/signin/manage_account.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/string_helper.h"
#include "ballmaze/signin/choose_sign_in_menu.h"
#include "ballmaze/signin/provider_sign_in.h"
#include "ballmaze/signin/sign_in_tasks.h"
#include "engine/services/cloud.h"
#include "engine/services/log.h"

namespace Marblo {
namespace {

// Buttons are handles to objects and texts are handles to components, so there are two overloads;
// for a button this one wins over the template. An empty handle is skipped, so a menu may lack an
// element.
void setVisible(const engine::Handle<engine::Object>& object, bool visible) {
    if (object)
        object->setActive(visible);
}

template <class Element>
void setVisible(const engine::Handle<Element>& element, bool visible) {
    if (element)
        element->object().setActive(visible);
}

/// Nobody is signed in any more. The player's profile belonged to the account, so it goes with it, and the main menu
/// offers to sign in again, which it would not if only a start of the game set the flag.
void forgetTheAccount() {
    // The stored method has to change as well, or the next start would still read the old one from
    // the settings.
    SignInState::SetState(SignInState::State::SignedOut);
    CommonData::currentUser.reset();
    CommonData::isNotSignedIn = true;
}

} // namespace

void ManageAccount::Initialize() {
    auth = &engine::cloud().auth();
    InitializeUI();
}

void ManageAccount::InitializeUI() {
    // Resume comes through here again, so the menu is spawned only while the handle is empty.
    // Everything below is worked out afresh each time: a guest who has just linked an address
    // comes back to the e-mail texts and the sign-out button.
    if (!menuComponent)
        menuComponent = SpawnUI<ManageAccountGUI>(StringConstants::ManageAccountMenu);
    ShowUI();
    const ManageAccountGUI& menu = *menuComponent;
    const std::optional<engine::CloudUser> user = auth->currentUser();
    // Having no user counts as being a guest. That also guards the reads through user below, since
    // they happen only when anonymous is false and a user therefore exists.
    const bool anonymous = !user || user->isAnonymous();
    setVisible(menu.SignedIntoEmailText, !anonymous);
    setVisible(menu.EmailText, !anonymous);
    setVisible(menu.SignOutButton, !anonymous);
    setVisible(menu.SignedIntoAnonText, anonymous);
    setVisible(menu.AddEmailButton, anonymous);
    // Where its game service does not exist, a tap on it ends straight in the failure dialog.
    setVisible(menu.AddGooglePlayButton, SignInState::GetState() != SignInState::State::GooglePlayServices);
    if (!anonymous && menu.EmailText) {
        const std::string name = user->displayName.value_or("");
        // An account without a name shows "vimo" on the first line and its address on the second;
        // a missing address leaves the second line empty.
        menu.EmailText->text = (name.empty() ? kUnnamed : name) + "\n" + user->email.value_or("");
    }
}

void ManageAccount::Resume(const ExitResult& results) {
    InitializeUI();
    if (const engine::AsyncTask* waited = WaitedTask(results); waited && waited->faulted())
        manager->PushState(std::make_unique<BasicDialog>(StringHelper::SigninInFailureString(*waited)));
}

void ManageAccount::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!menuComponent)
        return;
    const ManageAccountGUI& menu = *menuComponent;
    if (is(source, menu.AddEmailButton)) {
        manager->PushState(std::make_unique<AddEmail>());
    } else if (is(source, menu.SignOutButton)) {
        // The cloud user and the local traces go first, so Startup begins with nobody signed in.
        auth->signOut();
        forgetTheAccount();
        manager->ClearStack(std::make_unique<Startup>());
    } else if (is(source, menu.DeleteAccountButton)) {
        // The confirmation takes the place of this screen instead of lying over it. That is why
        // DeleteAccount puts up a new ManageAccount when the deletion did not happen.
        manager->SwapState(std::make_unique<ConfirmationDialog>(kDeleteTitle, kDeleteQuestion, "",
                                                                std::make_unique<DeleteAccount>(), nullptr));
    } else if (is(source, menu.AddGooglePlayButton)) {
        manager->PushState(std::make_unique<WaitForTask>(GooglePlayServicesSignIn::FailTask(), "Signing In", true));
    } else if (is(source, menu.MainButton)) {
        manager->PopState();
    }
}

ExitResult ManageAccount::Cleanup() {
    DestroyUI();
    return StateExitValue{typeid(ManageAccount), {}};
}

void AddEmail::Initialize() {
    auth = &engine::cloud().auth();
    dialogComponent = SpawnUI<AddEmailGUI>(StringConstants::AddEmailMenu);
}

void AddEmail::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    const AddEmailGUI& menu = *dialogComponent;
    if (is(source, menu.CancelButton)) {
        manager->PopState();
    } else if (is(source, menu.ContinueButton)) {
        const auto credential = engine::Credential::emailAndPassword(FieldText(menu.Email), FieldText(menu.Password));
        manager->PushState(std::make_unique<WaitForTask>(auth->link(credential), "Linking account", true));
    }
}

void AddEmail::Resume(const ExitResult& results) {
    ShowUI();
    // Without an exit value there is no outcome to judge, so the form just stays open.
    if (!results)
        return;
    if (const engine::AsyncTask* waited = WaitedTask(results); waited && waited->faulted())
        manager->PushState(std::make_unique<BasicDialog>(StringHelper::SigninInFailureString(*waited)));
    else
        manager->PopState();
}

ExitResult AddEmail::Cleanup() {
    DestroyUI();
    return StateExitValue{typeid(AddEmail), {}};
}

void DeleteAccount::Initialize() {
    engine::CloudAuth& auth = engine::cloud().auth();
    // The id is logged before the request starts, while there is still a current user to read it
    // from.
    if (const auto user = auth.currentUser())
        engine::log::info("Deleting the account " + user->id);
    manager->PushState(std::make_unique<WaitForTask>(auth.deleteAccount(), "Deleting account", true));
}

void DeleteAccount::Resume(const ExitResult& results) {
    const engine::AsyncTask* waited = WaitedTask(results);
    if (!waited)
        return;
    // SwapState takes this state off the stack, so the manager is held in a local for the push
    // that follows and the member is not read again.
    StateManager& stack = *manager;
    if (!waited->completed()) {
        // A deletion that was cancelled has not happened either, so the account is still there to be managed.
        const std::string why = waited->faulted() ? waited->error() : "The deletion was canceled.";
        stack.SwapState(std::make_unique<ManageAccount>());
        stack.PushState(std::make_unique<BasicDialog>(std::string(kFailed) + "\n" + why));
        return;
    }
    // Only a completed deletion gets this far; after a fault or a cancellation the stored method
    // and the profile stay as they were. The swap comes before the push, so the message lies over
    // the sign-in choices.
    GooglePlayServicesSignIn::SignOut();
    forgetTheAccount();
    stack.SwapState(std::make_unique<ChooseSignInMenu>());
    stack.PushState(std::make_unique<BasicDialog>(kDeleted));
}

} // namespace Marblo
