#pragma once

#include "engine/services/settings.h"

#include <filesystem>

namespace platform {

/// Settings that are kept in a file. A damaged file is reported and set aside under another name.
class DiskSettings : public engine::Settings {
public:
    explicit DiskSettings(std::filesystem::path file);

protected:
    bool store(const Values& values) override;

private:
    std::filesystem::path file_;
    bool failing_ = false;
};

} // namespace platform
