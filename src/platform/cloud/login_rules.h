#pragma once

#include "platform/cloud/backend.h"

/// What both backends ask of an address and a password. Each throws `CloudFailure`.
namespace platform {

/// In lower case, without the spaces that an on-screen keyboard likes to add.
std::string checkedAddress(const std::string& typed);
Login existingLogin(const engine::Credential& credential);
Login newLogin(const engine::Credential& credential);

} // namespace platform
