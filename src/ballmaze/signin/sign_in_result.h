#pragma once

namespace Marblo {

/// What the e-mail, new-account and password-reset screens hand to the screen below them.
struct SignInResult {
    /// The player left with Cancel.
    bool Canceled = false;
};

} // namespace Marblo
