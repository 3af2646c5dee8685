#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"
#include "engine/scene/object.h"
#include "engine/services/device.h"
#include "input/tilt/accel_manager_new.h"

// The steps of the start-up object that reach the tilt and the navigation. Its log and its choice of input are in
// core/log, so that everything below these can use them.
namespace core {
namespace {

/// The start waits for the answer, so a command that hangs must not be waited for long.
constexpr float propertyTimeoutSeconds = 0.5f;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool runsOnConsoleTablet() {
    engine::Device& device = engine::device();
    if (contains(device.facts.name, "SL1068") || contains(device.facts.name, "rk3368"))
        return true;
    const auto version = device.firstOutputLine("getprop", {"ro.vimo.version"}, propertyTimeoutSeconds);
    return version && contains(*version, "vimo");
}

} // namespace

void ManagerScript::onStart() {
    engine::Device& device = engine::device();
    logcat(device.facts.runtimeVersion);
    logcat("device name: {}", device.facts.name);
    object().keepAcrossScenes();
    device.screen.neverSleep = true;
    input::AccelManagerNew::applyStoredCenter();
    if (runsOnConsoleTablet())
        isConsole();
}

void ManagerScript::isConsole() {
    if (!RepositoryManager::IsVimoPro()) {
        deviceRefused = true;
        ChangeScene(ScenesStrings::NotSupported);
        return;
    }
    logcat("isConsole");
    MasterManager::isRunOnProTab = true;
    useAccelerometer = true;
    MasterManager::quitToMainMenu();
}

} // namespace core
