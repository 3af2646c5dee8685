#pragma once

#include "input/board/sensor_status_update.h"

#include <memory>

namespace input {

/// Listens to player one's link, for as long as that lasts.
class SensorStatusVimo : public SensorStatusUpdate {
public:
    engine::Signal<> lost;

    void StatusUpdate(SensorStatus status) override;

private:
    void vimoDisconnected();
};

/// Connects to the board that the welcome screen found. The main menu follows once its packets flow.
class Connecting : public engine::Component {
public:
    /// The link could not be made, or broke while this screen was showing.
    engine::Signal<> failed;

    void onStart() override;
    void onUpdate() override;

private:
    engine::Subscription whenLost_;
};

} // namespace input
