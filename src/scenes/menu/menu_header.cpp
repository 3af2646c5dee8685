/*
 * Builds the top row of a menu screen and hands its login buttons to the login components that sit
 * on that row. The quit action comes from the caller, while the other buttons open their own
 * destinations.
 */
#include "scenes/menu/menu_header.h"

#include "accounts/local/login_manager.h"
#include "core/navigation/scenes_strings.h"
#include "training/workout/populate_workout_dashboard.h"

namespace scenes {

using accounts::LoginManager;
using core::ScenesStrings;

engine::Object& menuHeader(engine::Object& screen, engine::Action quit) {
    kit::logo(screen);
    // The row starts 24 units past headerMiddle, which ends at 176 + 556 = 732.
    engine::Object& buttons = kit::row(screen, {756, 24, 492, kit::theme::touch}, kit::theme::smallGap);
    kit::button(buttons, "Activity", training::PopulateWorkoutDashboard::open);
    engine::Object& user = kit::button(buttons, "Login", LoginManager::goToLogin).object();
    user.name = "User";
    engine::Object& admin = kit::iconButton(buttons, "Admin", "diagnostics", LoginManager::goToAdmin).object();
    // Hidden from the start; LoginManager gets this object below as its settingsButton.
    admin.setActive(false);
    kit::iconButton(buttons, "Settings", "settings", kit::open(ScenesStrings::Settings));
    kit::iconButton(buttons, "Quit", "power", std::move(quit));

    auto& required = buttons.add<accounts::ForceLogin>();
    auto& login = buttons.add<LoginManager>();
    login.usernameLabel = user.getInChildren<engine::Text>();
    // A long user name keeps the button's size of text and gives way at its end.
    login.usernameLabel->fit = engine::Text::Fit::Elide;
    login.settingsButton = admin;
    login.adminName = "Admin";
    required.loginManager = login;
    return buttons;
}

} // namespace scenes
