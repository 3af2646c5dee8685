#pragma once

#include "engine/services/service.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The cloud's client as a whole, as opposed to its accounts and its documents. Nothing waits for its check.
class CloudApp : public Service {
public:
    /// With nothing if the client is ready for use, else with the name of what is wrong. May run on another thread.
    using Checked = std::function<void(std::optional<std::string> problem)>;

    /// The client is linked into the app, so by default nothing can be missing.
    virtual void checkAndFixDependencies(Checked onChecked) { onChecked(std::nullopt); }
};

} // namespace engine
