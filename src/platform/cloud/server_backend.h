#pragma once

#include "platform/cloud/backend.h"

namespace platform {

/// Keeps accounts and documents on the server that server/ sets up. `patience` says how long a request may take.
std::unique_ptr<CloudBackend> makeServerBackend(const std::string& url,
                                                std::function<std::chrono::milliseconds()> patience);

} // namespace platform
