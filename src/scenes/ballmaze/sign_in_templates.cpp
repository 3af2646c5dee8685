/*
 * Makes the menus for signing in and for looking after an account, each as a template whose
 * function fills in a root when it is run. The two choosing screens pair a picture card with a
 * column of buttons; the four forms stack fields on a card above a row of actions. Positions in a
 * form all come from its number of fields, through a few shared helpers. Each function stores
 * handles to its buttons, fields and changing texts in the menu component, and a form then links
 * its fields so that Enter leads to the main button.
 */
#include "ballmaze/signin/sign_in_menus.h"
#include "engine/graphics/canvas.h"
#include "engine/ui/interaction.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Handle;
using engine::InputField;
using engine::Object;
using engine::Place;
using engine::TextKind;
using kit::literal;
namespace theme = kit::theme;
namespace type = kit::type;

/// Over the world, under the game's dialogs, like the other menus.
constexpr float sideWidth = 320, mainHeight = 88, rowHeight = 72;
constexpr Place heroPlace{theme::margin, 120, 560, 440};
// Measured from the right edge of a layout 1280 wide, so the column keeps the same margin there as
// the picture card has on the left.
constexpr Place sidePlace{1280 - theme::margin - sideWidth, 120, sideWidth, 560};
/// A form sits high, so that an on-screen keyboard leaves its fields in view.
constexpr float formWidth = 800, formTop = 112, inset = 32, fieldWidth = formWidth - 2 * inset;
// The pitch runs from the top of one field to the top of the next. The title and note above end at
// 68 + 32 = 100, which leaves 20 before the first field.
constexpr float fieldPitch = theme::touch + theme::gap, firstField = 120;

// Sets just the height; the other parts of the place stay at their defaults, as these buttons sit
// in a column.
Object& sideButton(Object& column, std::string name, std::string label, engine::Color fill, float height = rowHeight) {
    return mazeButton(column, std::move(name), std::move(label), {.height = height}, fill);
}

/// The top of the row of buttons under that many fields.
float actionsTop(int fields) {
    // The pitch counts a gap after the last field too, so one is taken off before the inset is
    // added. Two fields end at 120 + 2 * touch + gap, and the row starts 32 below that.
    return firstField + static_cast<float>(fields) * fieldPitch - theme::gap + inset;
}

/// The card of a form, with its title and a line on what it is for, for that many fields.
Object& formCard(Object& root, const char* title, const char* note, int fields) {
    // The count must match the fields the caller adds and the count it gives `actionPlace`, as
    // nothing measures them. Below the top of the row come 72 for the buttons and 32 to the card's
    // edge.
    const float height = actionsTop(fields) + rowHeight + inset;
    Object& card = kit::card(root, {(1280 - formWidth) / 2, formTop, formWidth, height});
    kit::text(card, literal(title), type::heading, {inset, 24, fieldWidth, 44});
    kit::text(card, literal(note), type::note, {inset, 68, fieldWidth, 32});
    return card;
}

// `index` counts from 0 and sets how far down the card the field sits: field 1 lies one pitch
// below 120. Two fields given the same index would cover each other.
Handle<InputField> field(Object& card, std::string name, const char* hint, int index, TextKind kind) {
    auto& made =
        kit::inputField(card, literal(hint),
                        {inset, firstField + static_cast<float>(index) * fieldPitch, fieldWidth, theme::touch}, kind);
    made.object().name = std::move(name);
    return made;
}

/// The row under that many fields: the main action on the right, and room for one more on the left.
Place actionPlace(int fields, bool right) {
    // The two halves share 800 - 2 * 32 = 736, less the gap between them. The right one ends at 32
    // + 736 = 768, level with the right edge of the fields.
    const float width = (fieldWidth - theme::gap) / 2;
    return {right ? inset + width + theme::gap : inset, actionsTop(fields), width, rowHeight};
}

/// Enter in a field goes on to the next, and in the last one does what the main button does.
void chain(const std::vector<Handle<InputField>>& fields, const Handle<Object>& submit) {
    // The handlers keep copies of the handles, so the list may be a temporary. With three fields,
    // 0 leads to 1, 1 to 2, and 2 to the button. What was typed is ignored, so an optional field
    // left empty still passes on.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i + 1 < fields.size()) {
            fields[i]->submitted.add(
                [next = fields[i + 1]](const std::string&) { engine::interaction().setFocus(next.get()); });
        } else {
            // Goes through the button's own click, so Enter and a press take one path. The button
            // is looked at when Enter comes, not when the fields are linked: while it is inactive,
            // Enter does nothing.
            fields[i]->submitted.add([submit](const std::string&) {
                if (submit && submit->active())
                    submit->require<engine::Button>().click();
            });
        }
    }
}

/// The picture and words on the left of the two choosing screens.
Object& hero(Object& root, const char* picture) {
    // The picture ends at 32 + 220 = 252 on a card 440 high; callers put their words below it,
    // from 262 on.
    Object& card = kit::card(root, heroPlace);
    kit::picture(card, picture, {40, 32, 480, 220});
    return card;
}

engine::Template chooseSignInMenu() {
    return {"ChooseSignInMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::ChooseSignInGUI>(root);
                menu.DontSignIn = mazeBackButton(root, "DontSignIn");
                Object& card = hero(root, "ballmaze/account");
                kit::text(card, literal("Sign in"), type::title.sized(56), {40, 262, 480, 72});
                kit::text(card,
                          literal("An account keeps your maps and best times. A guest account stays on this tablet."),
                          type::note.top(), {40, 340, 480, 80});
                Object& side = kit::column(root, sidePlace, theme::smallGap);
                menu.SignInButton = sideButton(side, "SignInButton", "Sign in", theme::accent, mainHeight);
                menu.CreateAccountButton = sideButton(side, "CreateAccountButton", "New account", theme::control);
                menu.AnonymousSignIn = sideButton(side, "AnonymousSignIn", "Play as a guest", theme::control);
                // This button and the next show the same words, so the object name and the menu's
                // handle are what tell them apart.
                menu.GooglePlaySignIn = sideButton(side, "GooglePlaySignIn", "Game account", theme::control);
                menu.GameCenterSignIn = sideButton(side, "GameCenterSignIn", "Game account", theme::control);
            }};
}

engine::Template signInMenu() {
    return {"SignInMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::SignInGUI>(root);
                menu.CancelButton = mazeBackButton(root, "CancelButton");
                Object& card = formCard(root, "Sign in with e-mail", "The address and password of your account.", 2);
                menu.Email = field(card, "Email", "E-mail address", 0, TextKind::Email);
                menu.Password = field(card, "Password", "Password", 1, TextKind::Password);
                // The one form here that fills the left half of the row; the others leave it
                // empty.
                menu.ForgotPasswordButton =
                    mazeButton(card, "ForgotPasswordButton", "Forgot password?", actionPlace(2, false), theme::control);
                menu.ContinueButton =
                    mazeButton(card, "ContinueButton", "Sign in", actionPlace(2, true), theme::accent);
                // Has to come after `ContinueButton` is stored: the handle is copied at this call,
                // and a button assigned later would not be reached by Enter.
                chain({menu.Email, menu.Password}, menu.ContinueButton);
            }};
}

engine::Template newAccountMenu() {
    return {"NewAccountMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::CreateAccountGUI>(root);
                menu.CancelButton = mazeBackButton(root, "CancelButton");
                // The 3 here, the 3 given to `actionPlace` and the indices 0 to 2 belong together.
                // One more field means changing both counts and adding it to the list for `chain`,
                // or Enter would skip it.
                Object& card =
                    formCard(root, "New account", "Your name shows with your maps; you may leave it out.", 3);
                menu.DisplayName = field(card, "DisplayName", "Your name (optional)", 0, TextKind::Plain);
                menu.Email = field(card, "Email", "E-mail address", 1, TextKind::Email);
                menu.Password = field(card, "Password", "Password, at least 6 characters", 2, TextKind::Password);
                menu.ContinueButton =
                    mazeButton(card, "ContinueButton", "Create account", actionPlace(3, true), theme::accent);
                chain({menu.DisplayName, menu.Email, menu.Password}, menu.ContinueButton);
            }};
}

engine::Template passwordResetMenu() {
    return {"PasswordResetMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::PasswordResetGUI>(root);
                menu.CancelButton = mazeBackButton(root, "CancelButton");
                Object& card = formCard(root, "Forgot your password?",
                                        "We send a link to this address, with which you choose a new one.", 1);
                menu.Email = field(card, "Email", "E-mail address", 0, TextKind::Email);
                menu.ContinueButton =
                    mazeButton(card, "ContinueButton", "Send the link", actionPlace(1, true), theme::accent);
                // A single field has no next one, so Enter goes straight to the button.
                chain({menu.Email}, menu.ContinueButton);
            }};
}

engine::Template addEmailMenu() {
    return {"AddEmailMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::AddEmailGUI>(root);
                menu.CancelButton = mazeBackButton(root, "CancelButton");
                Object& card =
                    formCard(root, "Add an e-mail address",
                             "Your guest account keeps its maps, and you sign in with these from now on.", 2);
                menu.Email = field(card, "Email", "E-mail address", 0, TextKind::Email);
                menu.Password = field(card, "Password", "Password, at least 6 characters", 1, TextKind::Password);
                menu.ContinueButton =
                    mazeButton(card, "ContinueButton", "Add e-mail", actionPlace(2, true), theme::accent);
                chain({menu.Email, menu.Password}, menu.ContinueButton);
            }};
}

engine::Template manageAccountMenu() {
    return {"ManageAccountMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::ManageAccountGUI>(root);
                menu.MainButton = mazeBackButton(root, "MainButton");
                Object& card = hero(root, "ballmaze/account");
                kit::text(card, literal("Your account"), type::title, {40, 262, 480, 52});
                // This line and the address fill 318 to 350 and 354 to 426, while the guest text
                // fills 322 to 418, so they lie over each other. All three are made here without a
                // choice; whatever drives the menu has to show either the pair or the guest text.
                menu.SignedIntoEmailText = kit::text(card, literal("Signed in as"), type::note, {40, 318, 480, 32});
                menu.EmailText = kit::text(card, literal(""), type::label.top(), {40, 354, 480, 72});
                menu.SignedIntoAnonText = kit::text(
                    card, literal("You play as a guest. Add an e-mail address to sign in with it on other tablets."),
                    type::note.top(), {40, 322, 480, 96});
                Object& side = kit::column(root, sidePlace, theme::smallGap);
                menu.AddEmailButton = sideButton(side, "AddEmailButton", "Add e-mail", theme::accent, mainHeight);
                menu.SignOutButton = sideButton(side, "SignOutButton", "Sign out", theme::control);
                menu.AddGooglePlayButton = sideButton(side, "AddGooglePlayButton", "Link game account", theme::control);
                menu.DeleteAccountButton = sideButton(side, "DeleteAccountButton", "Delete account", theme::danger);
            }};
}

} // namespace

// Each call makes new templates and touches no scene. Their functions capture nothing, so a
// template can be run again for another root.
std::vector<engine::Template> ballMazeSignInMenus() {
    return {chooseSignInMenu(),  signInMenu(),   newAccountMenu(),
            passwordResetMenu(), addEmailMenu(), manageAccountMenu()};
}

} // namespace scenes
