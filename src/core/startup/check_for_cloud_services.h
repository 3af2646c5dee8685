#pragma once

#include "engine/scene/component.h"
#include "engine/services/cloud.h"

#include <atomic>

namespace core {

/// Asks at start-up whether the cloud's client can be used, and logs the answer.
class CheckForCloudServices : public engine::Component {
public:
    static inline std::atomic<engine::Cloud*> app = nullptr; ///< Set once a check has succeeded.

    void onStart() override;
};

} // namespace core
