#pragma once

#include <string>

namespace platform {

/// That many unguessable bytes, in hexadecimal.
std::string randomHex(std::size_t bytes);

/// Argon2id with a salt of its own; takes about a tenth of a second.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& password, const std::string& hash);

/// What is stored in place of a token. A token is too long to guess, so a quick hash will do.
std::string fingerprint(const std::string& token);

} // namespace platform
