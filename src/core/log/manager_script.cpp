/*
 * Writes prefixed log lines, loads scenes and notices keyboard input.
 */
#include "core/log/manager_script.h"

#include "engine/scene/scenes.h"
#include "engine/services/input.h"

namespace core {

void ManagerScript::logcat(std::string_view line) {
    // Info lines need both debug and the engine's info level, while errors need only debug.
    if (logging())
        engine::log::info(fmt::format("VIMO#### {}", line));
}

void ManagerScript::logcatError(std::string_view line) {
    if (debug)
        engine::log::error(fmt::format("VIMO####error {}", line));
}

void ManagerScript::ChangeScene(std::string_view scene) {
    engine::scenes().load(scene);
}

void ManagerScript::checkForKeyBoardActivation() {
    const engine::Vec2 axes = engine::input().keyAxes();
    // Set but not cleared here, so the keys stay chosen after they are released.
    if (axes.x > 0 || axes.y > 0)
        useKeyBoard = true;
}

} // namespace core
