/*
 * Logs each status by name, which is all that a listener without an override does.
 */
#include "input/board/sensor_status_update.h"

#include "core/log/manager_script.h"

#include <array>

namespace input {

void SensorStatusUpdate::StatusUpdate(SensorStatus status) {
    core::ManagerScript::logcat("new sensor status: {}", nameOf(status));
}

const char* nameOf(SensorStatus status) {
    // The order must follow the enum, whose values are the indices: `FOUND` is 1. A status added
    // without a name makes `at` throw.
    constexpr std::array names{"SEARCHING", "FOUND", "CONNECTED", "SUBSCRIBED", "DISCONNECTED"};
    return names.at(static_cast<std::size_t>(status));
}

} // namespace input
