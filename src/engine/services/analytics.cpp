/*
 * Writes an event as one line, such as `Analytics event start level=3`, and builds no text while
 * information lines are off.
 */
#include "engine/services/analytics.h"

#include "engine/services/log.h"

namespace engine {

void Analytics::event(const std::string& name, const Parameters& parameters) {
    if (!log::infoEnabled())
        return;
    std::string line = "Analytics event " + name;
    for (const auto& [key, value] : parameters)
        line += ' ' + key + '=' + value;
    log::info(line);
}

} // namespace engine
