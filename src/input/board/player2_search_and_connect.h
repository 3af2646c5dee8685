#pragma once

#include "input/board/sensor_status_update.h"

#include <string>

namespace input {

/// Finds and connects player two's board.
class Player2SearchAndConnect : public engine::Component {
public:
    static inline bool scanStarted = false;
    static inline bool p2Connected = false; ///< From when the connection is started until the link is lost.

    engine::Handle<SensorStatusUpdate> pTwoManagerSensorUpdate;

    /// Reports `FOUND` for the first board seen. The scan ends with this component.
    void StartScan();
    static void StopScan();
    void connectToPlayerTwo();

    void onDestroy() override;

private:
    void onFound(const std::string& address, const std::string& name);
};

} // namespace input
