/*
 * Answers device queries from values set beforehand and notes each requested command, link and
 * file in a list, without launching or opening anything.
 */
#include "engine/services/scripted_device.h"

namespace engine {

ScriptedDevice::ScriptedDevice() {
    facts = {.name = "Scripted device",
             .uniqueId = "0123456789abcdef0123456789abcdef",
             .runtimeVersion = "1.0",
             .processorTimerFrequency = 1'000'000'000,
             .graphicsTimerFrequency = 1'000'000'000};
}

std::optional<std::string> ScriptedDevice::firstOutputLine(const std::string& program,
                                                           const std::vector<std::string>& arguments, float) {
    // The recorded entry is extended in place and doubles as the lookup key: "uname" with argument
    // "-s" becomes "uname -s". It stays recorded even when `outputs` has no such key.
    std::string& command = commandsRun.emplace_back(program);
    for (const std::string& argument : arguments)
        command += ' ' + argument;
    const auto output = outputs.find(command);
    return output == outputs.end() ? std::nullopt : std::optional(output->second);
}

bool ScriptedDevice::openLink(const std::string& address) {
    linksOpened.push_back(address);
    return canOpen;
}

bool ScriptedDevice::openFile(const std::string& path) {
    filesOpened.push_back(path);
    return canOpen;
}

} // namespace engine
