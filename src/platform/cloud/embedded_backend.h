#pragma once

#include "platform/cloud/backend.h"

#include <filesystem>

namespace platform {

/// Keeps accounts and documents in an SQLite file on this device. It cannot send mail.
std::unique_ptr<CloudBackend> makeEmbeddedBackend(const std::filesystem::path& file);

} // namespace platform
