#pragma once

#include "engine/services/device.h"

#include <map>

namespace engine {

/// A device for tools and tests: it answers as it is told to, and records what it is asked instead of doing it.
class ScriptedDevice : public Device {
public:
    ScriptedDevice();

    bool locationOn = true;
    bool canOpen = true;
    /// First output lines by command, such as "uname -s". Any other command cannot be started.
    std::map<std::string, std::string> outputs;

    bool locationStarted = false;
    std::vector<std::string> commandsRun, linksOpened, filesOpened;

    bool locationEnabled() const override { return locationOn; }
    void startLocation() override { locationStarted = true; }
    std::optional<std::string> firstOutputLine(const std::string& program, const std::vector<std::string>& arguments,
                                               float timeoutSeconds) override;
    bool openLink(const std::string& address) override;
    bool openFile(const std::string& path) override;
};

} // namespace engine
