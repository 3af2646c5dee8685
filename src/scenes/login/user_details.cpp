/*
 * Builds the page about the signed-in user: three cards with name, number and last login, and a
 * button to finish. Without a user it shows an empty state that leads to the login scene instead.
 */
#include "accounts/local/login_helper.h"
#include "accounts/local/login_switches.h"
#include "core/navigation/scenes_strings.h"
#include "core/texts/written_date.h"
#include "scenes/kit/kit.h"
#include "scenes/login/login_scenes.h"

namespace scenes {

void buildUserDetails(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "UserDetails", accounts::UserDetails::exit);
    const auto& user = accounts::LoginHelper::currentUser;
    // Everything below dereferences the user, so this case has to return before the cards are
    // made.
    if (!user) {
        kit::emptyState(
            page.body,
            {.picture = "empty/account", .action = "Login", .onAction = kit::open(core::ScenesStrings::Login)},
            "NobodySignedIn", "NobodySignedInAdvice");
        return;
    }
    engine::Object& lines = kit::column(page.body, kit::middle(page.body, 680, 576));
    // The values are written once, while the scene is built; a later change of the user does not
    // reach them.
    kit::statCard(lines, "Username").text = user->username;
    kit::statCard(lines, "UserNumber").text = std::to_string(user->userid);
    kit::statCard(lines, "SignedInSince").text = core::writtenDateTime(user->lastlogin);
    kit::primaryButton(lines, "Done", accounts::UserDetails::save, {.height = 76});
}

} // namespace scenes
