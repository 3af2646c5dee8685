#pragma once

#include "platform/cloud/backend.h"

#include <filesystem>
#include <mutex>

namespace platform {

/// The sign-in, in memory and in a file that only its owner can read. Safe to use from any thread.
class KeptSession {
public:
    /// `issuer` names the backend: a token that another one gave out is never used.
    KeptSession(std::filesystem::path file, std::string issuer) : file_(std::move(file)), issuer_(std::move(issuer)) {}

    /// Reads the file the first time.
    std::optional<CloudSession> get();
    void set(const std::optional<CloudSession>& session);

private:
    std::optional<CloudSession> load() const;
    std::error_code store(const std::optional<CloudSession>& session) const;

    const std::filesystem::path file_;
    const std::string issuer_;
    std::mutex mutex_;
    bool known_ = false;
    std::optional<CloudSession> session_;
};

} // namespace platform
