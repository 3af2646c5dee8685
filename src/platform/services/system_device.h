/*
 * Declares the desktop's version of the engine's device service; construction gathers the facts,
 * and the three overrides run programs and open links or files.
 */
#pragma once

#include "engine/services/device.h"

namespace platform {

class SystemDevice : public engine::Device {
public:
    SystemDevice();

    std::optional<std::string> firstOutputLine(const std::string& program, const std::vector<std::string>& arguments,
                                               float timeoutSeconds) override;
    bool openLink(const std::string& address) override;
    bool openFile(const std::string& path) override;
};

} // namespace platform
