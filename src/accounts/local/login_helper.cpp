/*
 * Runs the local login screen, whose panels slide in and out in place of one another. Registering
 * checks the name and year, stores the user and returns to the login panel with the name filled
 * in. Logging in looks the name up, shows a welcome for a second and then goes back to the scene
 * that sent the user, or on to the user panel. Each frame moves the slide along and fades the
 * error.
 */
#include "accounts/local/login_helper.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/stored_setting_keys.h"
#include "core/texts/text.h"
#include "engine/services/input.h"
#include "engine/services/locale.h"
#include "engine/services/number_text.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "records/database/sql_helper.h"

namespace accounts {
namespace {

using core::MasterManager;
using core::ScenesStrings;
using core::StoredSettingKeys;
using records::SQLhelper;

constexpr engine::Color errorColor = engine::Color::bytes(167, 43, 43);
constexpr float errorFadeSpeed = 0.15f; ///< The share of what is left, per second.
// One step of an 8-bit alpha. The fade takes a share of what is left and would never quite reach
// zero, so it is ended here.
constexpr float invisible = 1 / 255.0f;
constexpr float welcomeSeconds = 1;
constexpr int shortestName = 3;
constexpr std::string_view invalidCharacters = "@\"!#$%^&*()+'";

// "1987" and "2010" pass; "1899" fails on its start and "987" on its length.
bool isYear(const std::string& text) {
    return engine::parseInt(text) && text.size() == 4 && (text.starts_with("19") || text.starts_with('2'));
}

} // namespace

bool LoginHelper::isAdmin() {
    return currentUser && currentUser->username == MasterManager::developerUsername;
}

void LoginHelper::logout() {
    currentUser.reset();
    // login() stores the name under the same condition. Left in place, it would let ForceLogin
    // sign the same user in again from the menu.
    if (MasterManager::forceUserLogin)
        engine::settings().setText(StoredSettingKeys::PREF_USERNAME, "");
}

void LoginHelper::register_() {
    const std::string name = registerName->text();
    // Both checks of the name come before the records are touched, so a bad name costs no lookup.
    if (engine::locale().length(name) < shortestName)
        return errorMsg(core::text("TooShort"), false);
    if (name.find_first_of(invalidCharacters) != name.npos)
        return errorMsg(core::text("Invalid"), false);
    // The records can fail by throwing, which is caught here, or by registerUser returning false.
    // Both show the same text.
    try {
        registerChecked(name, registerYear->text());
    } catch (const records::DatabaseError& failure) {
        reportUnreadableRecords(failure);
    }
}

void LoginHelper::registerChecked(const std::string& name, const std::string& year) {
    // Comes before the check of the year, so a taken name is reported even if the year is wrong
    // too.
    if (SQLhelper::getUser(name))
        return errorMsg(core::text("UserExist"), true);
    if (!isYear(year))
        return errorMsg(core::text("YearInvalid"), true);
    core::ManagerScript::logcat("#### register new user");
    if (!SQLhelper::registerUser(name, year))
        return errorMsg(core::text("RecordsUnavailable"), false);
    loginName->setText(name);
    goToLogin();
}

void LoginHelper::login() {
    try {
        // If this throws, the user from before stays; if the name is merely unknown, currentUser
        // becomes empty. The two cases get different messages.
        currentUser = SQLhelper::getUser(loginName->text());
    } catch (const records::DatabaseError& failure) {
        return reportUnreadableRecords(failure);
    }
    if (!currentUser)
        return errorMsg(core::text("NoSuchUser"), false);
    // ForceLogin reads this name at the menu to restore the user without asking again.
    if (MasterManager::forceUserLogin)
        engine::settings().setText(StoredSettingKeys::PREF_USERNAME, loginName->text());
    slide(loginPanel, welcomePanel);
    welcomeText->text = core::text("Welcome") + " " + currentUser->username + " !";
    usernameText->text = currentUser->username;
    // Drops a welcome that is still counting down, so two quick logins do not run loggedIn twice.
    cancelCalls();
    after(welcomeSeconds, &LoginHelper::loggedIn);
}

void LoginHelper::loggedIn() {
    if (engine::settings().contains(StoredSettingKeys::sentfrom))
        backToScene();
    else
        userpanel();
}

void LoginHelper::uilogout() {
    logout();
    slide(userPanel, loginPanel);
}

void LoginHelper::stats() {
    MasterManager::changeScene(ScenesStrings::Statistics);
}

void LoginHelper::userDetails() {
    MasterManager::changeScene("UserDetails");
}

void LoginHelper::debugshowbalance() {
    SQLhelper::debugShowUsers();
}

void LoginHelper::backToScene() {
    const std::string scene = std::exchange(MasterManager::lastScene, ScenesStrings::Login);
    // Tells onDestroy that the user is going back to waiting results, whose state must then be
    // kept. Going to the main menu gives them up.
    returning_ = scene != ScenesStrings::MainMenu;
    if (returning_)
        MasterManager::changeScene(scene);
    else
        MasterManager::quitToMainMenu();
}

void LoginHelper::back() {
    if (MasterManager::currentState == MasterManager::state::SENTTOLOGIN)
        backToScene();
    else
        MasterManager::quitToMainMenu();
}

void LoginHelper::errorMsg(std::string text, bool clearInputs) {
    error->setActive(true);
    engine::Text& line = *error->getInChildren<engine::Text>();
    line.color = errorColor;
    line.text = std::move(text);
    // With the colour set back to full above, an error raised during a fade starts the fade
    // afresh.
    fading_ = true;
    if (clearInputs)
        loginName->setText("");
}

void LoginHelper::onStart() {
    // currentUser is static and outlives the scene, so someone signed in earlier starts on their
    // own panel.
    if (!currentUser)
        return;
    usernameText->text = currentUser->username;
    slide(loginPanel, userPanel);
}

void LoginHelper::onUpdate() {
    if (engine::input().pressed(engine::Key::Escape))
        MasterManager::quitToMainMenu();
    if (fading_)
        fadeError();
    slide_.advance(engine::time().delta());
}

void LoginHelper::onDestroy() {
    if (returning_ || MasterManager::currentState != MasterManager::state::SENTTOLOGIN)
        return;
    // The results that waited for a user are given up. The next training must not take itself for them.
    MasterManager::currentState = MasterManager::state::ACTIVE;
    MasterManager::lastScene = ScenesStrings::MainMenu;
}

void LoginHelper::slide(engine::Handle<engine::Object> out, engine::Handle<engine::Object> in) {
    // An error belongs to the panel it was raised on, so it goes, together with its fade, before
    // another panel comes in.
    error->setActive(false);
    fading_ = false;
    slide_.begin(out, in);
}

void LoginHelper::reportUnreadableRecords(const std::exception& failure) {
    core::ManagerScript::logcatError("The records cannot be used: {}", failure.what());
    errorMsg(core::text("RecordsUnavailable"), false);
}

void LoginHelper::fadeError() {
    engine::Color& color = error->getInChildren<engine::Text>()->color;
    // Scaling by the frame time keeps the speed about the same at any frame rate. At 60 frames a
    // second each frame takes 0.25% of what is left, so full alpha needs about 37 seconds to fall
    // below the limit.
    color = engine::blend(color, engine::colors::clear, errorFadeSpeed * engine::time().delta());
    if (color.a < invisible) {
        color = engine::colors::clear;
        fading_ = false;
    }
}

} // namespace accounts
