#pragma once

#include "engine/services/service.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Usage events. They go to the log as information lines, and nothing leaves the device.
class Analytics : public Service {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual void event(const std::string& name, const Parameters& parameters = {});
};

inline Analytics& analytics() {
    return service<Analytics>();
}

} // namespace engine
