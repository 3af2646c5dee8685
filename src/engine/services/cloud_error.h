/*
 * Fixed texts for failed accounts, documents and connections, which a caller gets back from
 * `AsyncTask::error`. That is a `std::string`, so comparing it with one of these compares
 * characters, while comparing two of the constants compares only pointers.
 */
#pragma once

namespace engine {

/// The texts with which the cloud's tasks fault.
struct CloudError {
    static constexpr const char* addressInUse = "The email address is already in use by another account.";
    static constexpr const char* badAddress = "The email address is not valid.";
    // The least length is `CloudAuth::shortestPassword`.
    static constexpr const char* weakPassword = "The password is too short.";
    // One text covers both cases, so it does not reveal whether the address has an account.
    static constexpr const char* wrongPassword = "The email address or the password is wrong.";
    static constexpr const char* lockedOut = "The account is locked for a while after too many wrong passwords.";
    static constexpr const char* unknownProvider = "This way of signing in is not offered.";
    // Linking is for anonymous users, who are those without an address.
    static constexpr const char* alreadyLinked = "The account already has an email address.";
    static constexpr const char* noMail = "No email can be sent from here.";
    static constexpr const char* notSignedIn = "Nobody is signed in.";
    static constexpr const char* sessionEnded = "The sign-in is no longer valid.";

    static constexpr const char* forbidden = "The path is not one of the user's own.";
    // For `Write::Update`; reading a missing document completes with nothing instead.
    static constexpr const char* noSuchDocument = "There is no such document.";
    // A `double` or an `Increment` can hold infinity or NaN.
    static constexpr const char* badValue = "A number is not finite.";

    static constexpr const char* unreachable = "The server cannot be reached.";
    static constexpr const char* timedOut = "The server did not answer in time.";
    static constexpr const char* untrusted = "The server's certificate is not trusted.";
    static constexpr const char* unsafeUrl = "The server's address must start with https://.";
    /// Whatever else goes wrong where accounts are kept; the details go to the log.
    static constexpr const char* internal = "The account service has failed.";
};

} // namespace engine
