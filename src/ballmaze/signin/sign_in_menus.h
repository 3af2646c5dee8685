/*
 * Describes the sign-in menus as plain sets of handles, which the states spawn by name and keep. A
 * state compares the source of a UI event with the buttons here and reads the input fields through
 * FieldText.
 */
#pragma once

#include "ballmaze/shell/gui_button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Marblo {

namespace Menus {
using Button = engine::Handle<engine::Object>;
using Field = engine::Handle<engine::InputField>;

struct ChooseSignInGUI : BaseMenu {
    Button SignInButton, CreateAccountButton, AnonymousSignIn, DontSignIn, GooglePlaySignIn, GameCenterSignIn;
};

struct SignInGUI : BaseMenu {
    Field Email, Password;
    Button CancelButton, ContinueButton, ForgotPasswordButton;
};

struct CreateAccountGUI : BaseMenu {
    Field DisplayName, Email, Password;
    Button CancelButton, ContinueButton;
};

struct PasswordResetGUI : BaseMenu {
    Field Email;
    Button CancelButton, ContinueButton;
};

// DeleteAccountButton and MainButton are there for guests and e-mail accounts alike;
// ManageAccount::InitializeUI shows or hides the rest, apart from AddGooglePlayButton, by whether
// the user is anonymous.
struct ManageAccountGUI : BaseMenu {
    engine::Handle<engine::Text> SignedIntoEmailText, EmailText, SignedIntoAnonText;
    Button AddEmailButton, AddGooglePlayButton, DeleteAccountButton, SignOutButton, MainButton;
};

struct AddEmailGUI : BaseMenu {
    Field Email, Password;
    Button CancelButton, ContinueButton;
};
} // namespace Menus
using Menus::AddEmailGUI;
using Menus::ChooseSignInGUI;
using Menus::CreateAccountGUI;
using Menus::ManageAccountGUI;
using Menus::PasswordResetGUI;
using Menus::SignInGUI;

} // namespace Marblo
