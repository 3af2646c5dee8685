#pragma once

#include "engine/scene/object.h"
#include "input/board/device_object.h"

namespace input {

/// The only way to the players' boards. Each is null until a scan finds it.
class DeviceListScript : public engine::Component {
public:
    static inline Board myVimoDevice;
    static inline Board playerTwo;

    void onCreate() override { object().keepAcrossScenes(); }
};

} // namespace input
