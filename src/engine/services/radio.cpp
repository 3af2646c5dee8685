#include "engine/services/radio.h"

#include "engine/services/log.h"

#include <utility>

namespace engine {

// Without a radio the callbacks that report progress never run; the ones that a real radio keeps still come by value.
// NOLINTBEGIN(performance-unnecessary-value-param)
void Radio::initialize(Done, Failed onError) {
    post([onError = std::move(onError)] { onError(notAvailable); });
}

void Radio::scan(Found, Failed onError) {
    post([onError = std::move(onError)] { onError(notAvailable); });
}

void Radio::connect(const std::string&, Discovered, Done onDisconnected) {
    post(std::move(onDisconnected));
}
// NOLINTEND(performance-unnecessary-value-param)

void Radio::log(std::string_view line) {
    log::info(line);
}

void Radio::onFrameBegin() {
    // One at a time, so that a callback that throws does not take the others with it.
    for (std::size_t due = posted_.size(); due > 0; --due) {
        const Done callback = std::move(posted_.front());
        posted_.erase(posted_.begin());
        callback();
    }
}

} // namespace engine
