/*
 * Builds the cloud login page: a sign-up card and a sign-in card side by side, a message line
 * below them, and a card telling whether data is kept on a server or on the device. One
 * CloudAuthMono on the screen object receives both forms' fields, the message text and the loading
 * dialog, and its methods answer the buttons. It has to be added before the forms, because their
 * callbacks bind to it.
 */
#include "accounts/cloud/cloud_auth_mono.h"
#include "core/navigation/master_manager.h"
#include "core/texts/text.h"
#include "engine/scene/quit.h"
#include "engine/ui/interaction.h"
#include "scenes/cloud/cloud_scenes.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using accounts::CloudAuthMono;
using core::MasterManager;
using engine::Handle;
using engine::InputField;
using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

// The inset counts on both sides of the card: 596 - 64 leaves fields 532 wide.
constexpr float cardWidth = 596, cardHeight = 400, inset = 32, fieldWidth = cardWidth - 2 * inset;
// The button ends at 296 + 72 = 368, which leaves one inset of 32 below it in a card 400 high.
constexpr engine::Place submitPlace{inset, 296, fieldWidth, 72};

struct Form {
    std::string name; ///< Its fields are the objects `name` + "Email" and `name` + "Password".
    const char* title;
    const char* note;
    const char* passwordHint;
    // Run by the card's button and also when the password field is submitted, so both ways do the
    // same.
    engine::Action submit;
};

std::pair<Handle<InputField>, Handle<InputField>> addFields(Object& card, const Form& form, CloudAuthMono& screen) {
    kit::text(card, form.title, type::heading, {inset, 24, fieldWidth, 44});
    kit::text(card, form.note, type::note, {inset, 68, fieldWidth, 32});
    auto& email = kit::inputField(card, "CloudEmail", {inset, 120, fieldWidth, theme::touch}, engine::TextKind::Email);
    auto& password =
        kit::inputField(card, form.passwordHint, {inset, 204, fieldWidth, theme::touch}, engine::TextKind::Password);
    email.object().name = form.name + "Email";
    password.object().name = form.name + "Password";

    // Submitting the address moves on to the password instead of sending the form. The callback
    // keeps a handle and looks the field up only when it runs.
    email.submitted.add([next = Handle(password)](const std::string&) { engine::interaction().setFocus(next.get()); });
    password.submitted.add([submit = form.submit](const std::string&) { submit(); });
    // Editing either field withdraws the last error, which would otherwise stay beside input that
    // has since changed.
    for (InputField* field : {&email, &password})
        field->changed.add(bind(screen, &CloudAuthMono::ClearErrorText));
    return {email, password};
}

void addForms(Object& body, CloudAuthMono& screen) {
    const Form signUp{"SignUp", "CloudSignUpTitle", "CloudSignUpNote", "CloudNewPassword",
                      bind(screen, &CloudAuthMono::SignUp)};
    Object& left = kit::card(body, {0, 0, cardWidth, cardHeight});
    std::tie(screen.signUpEmail, screen.signUpPassword) = addFields(left, signUp, screen);
    kit::primaryButton(left, "CloudSignUp", signUp.submit, submitPlace);

    const Form signIn{"SignIn", "CloudSignInTitle", "CloudSignInNote", "CloudPassword",
                      bind(screen, &CloudAuthMono::SignIn)};
    Object& right = kit::card(body, {cardWidth + theme::gap, 0, cardWidth, cardHeight});
    std::tie(screen.signInEmail, screen.signInPassword) = addFields(right, signIn, screen);
    kit::button(right, "CloudSignIn", signIn.submit, submitPlace);
}

void addWhereabouts(Object& body) {
    // Empty when no server is in use; it is dereferenced below only after that test.
    const auto server = engine::cloud().server();
    Object& card = kit::card(body, {0, 472, kit::bodyPlace.width, 104});
    kit::picture(card, server ? "icons/server" : "icons/tablet", {inset, 28, 48, 48}, theme::series);
    const std::string where = server ? core::text("CloudOnServer", *server) : core::text("CloudOnDevice");
    // `where` is finished text with the server already filled in, so it goes in as a literal and
    // not as a key to look up.
    kit::text(card, kit::literal(where), type::label, {104, 18, 1080, 36});
    kit::text(card, server ? "CloudOnServerNote" : "CloudOnDeviceNote", type::note, {104, 54, 1080, 32});
}

core::MaterialDialog& addLoadingDialog(Object& screen) {
    Object& overlay = kit::overlay(screen, "LoadingDialog");
    Object& card = kit::card(overlay, {440, 250, 400, 220});
    kit::spinner(card, {160, 36, 80, 80});
    kit::text(card, "CloudWaiting", type::label.centred(), {24, 140, 352, 44});
    // Built hidden, so the page opens with its forms usable; CloudAuthMono gets the dialog through
    // `loadingDialog`.
    overlay.setActive(false);
    return overlay.add<core::MaterialDialog>();
}

} // namespace

void buildCloudLogin(engine::Scene& scene) {
    // Where login is forced, the menu would only send the user back here.
    const bool mayLeave = !MasterManager::forceUserLogin || MasterManager::isRunOnProTab;
    // With no way back the page gets a null action, and the Quit button below is added in its
    // place.
    const kit::Page page =
        kit::page(scene, "CloudLoginTitle", mayLeave ? engine::Action(MasterManager::quitToMainMenu) : nullptr);
    kit::iconButton(page.actions, "Settings", "settings", kit::open(core::ScenesStrings::Settings));
    if (!mayLeave)
        kit::iconButton(page.actions, "Quit", "power", engine::quit);

    auto& screen = page.screen.add<CloudAuthMono>();
    addForms(page.body, screen);
    // Starts empty, in the danger colour. It runs from 404 to 468 and so fits between the cards,
    // which end at 400, and the storage card at 472.
    screen.messageText = kit::text(page.body, {}, type::label.centred().in(theme::danger),
                                   {0, cardHeight + 4, kit::bodyPlace.width, 64});
    screen.successColor = theme::accent;
    addWhereabouts(page.body);
    screen.loadingDialog = addLoadingDialog(page.screen);
}

} // namespace scenes
