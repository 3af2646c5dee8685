#pragma once

#include "engine/scene/component.h"

namespace input {

/// Hears how a board's link is doing. Overrides call this one first, which logs.
class SensorStatusUpdate : public engine::Component {
public:
    enum class SensorStatus { SEARCHING, FOUND, CONNECTED, SUBSCRIBED, DISCONNECTED };

    /// `CONNECTED` and `SUBSCRIBED` come once for every characteristic that the board has.
    virtual void StatusUpdate(SensorStatus status);
};

using SensorStatus = SensorStatusUpdate::SensorStatus;

/// "CONNECTED" and so on.
const char* nameOf(SensorStatus status);

} // namespace input
