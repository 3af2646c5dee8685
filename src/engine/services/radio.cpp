#include "engine/services/radio.h"

#include "engine/services/log.h"

#include <utility>

namespace engine {

void Radio::initialize(Done, Failed onError) {
    post([onError] { onError(notAvailable); });
}

void Radio::scan(Found, Failed onError) {
    post([onError] { onError(notAvailable); });
}

void Radio::connect(const std::string&, Discovered, Done onDisconnected) {
    post(std::move(onDisconnected));
}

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
