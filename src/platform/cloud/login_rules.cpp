/*
 * Cleans and checks addresses and passwords before a backend sees them. A new login needs a
 * password of at least the shortest allowed length, an existing one just needs a password.
 */
#include "platform/cloud/login_rules.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using engine::CloudError;

Login loginOf(const engine::Credential& credential) {
    if (credential.provider != engine::Credential::passwordProvider)
        throw CloudFailure(CloudError::unknownProvider);
    return {checkedAddress(credential.name), credential.secret};
}

} // namespace

std::string checkedAddress(const std::string& typed) {
    const QString address = QString::fromStdString(typed).trimmed().toLower();
    // Trimming took only the outer spaces; one left inside makes the address bad.
    const auto isOdd = [](QChar letter) { return letter.isSpace() || !letter.isPrint(); };
    if (address.count('@') != 1 || address.startsWith('@') || address.endsWith('@') ||
        std::ranges::any_of(address, isOdd))
        throw CloudFailure(CloudError::badAddress);
    return address.toStdString();
}

Login existingLogin(const engine::Credential& credential) {
    Login login = loginOf(credential);
    if (login.password.empty())
        throw CloudFailure(CloudError::wrongPassword);
    return login;
}

Login newLogin(const engine::Credential& credential) {
    Login login = loginOf(credential);
    // Counts UTF-16 units, not bytes: é as a single character counts as one although it takes two
    // bytes.
    if (std::cmp_less(QString::fromStdString(login.password).size(), engine::CloudAuth::shortestPassword))
        throw CloudFailure(CloudError::weakPassword);
    return login;
}

} // namespace platform
