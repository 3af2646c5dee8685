#pragma once

#include "engine/math/vector.h"
#include "input/board/ble_device.h"

#include <memory>
#include <string>

namespace input {

/// A board that a scan has found, and the last that was heard from it.
struct DeviceObject {
    using DeviceType = input::DeviceType;

    DeviceObject() = default;
    DeviceObject(std::string address, std::string name, const BLEdevice& model)
        : Address(std::move(address)), Name(std::move(name)), vimoSensorInfo(&model) {}

    std::string Address;
    std::string Name;
    int Battery = -1;                          ///< Percent; -1 until it has been read.
    const BLEdevice* vimoSensorInfo = nullptr; ///< One of `ViMoSensorsList`.
    engine::Vec3 xyz;                          ///< Raw accelerometer counts, 4096 to 1 g.
    engine::Vec3 gyroxyz;                      ///< Raw gyroscope counts.

    void setXYZ(engine::Vec3 counts) { xyz = counts; }
    void setGyroXYZ(engine::Vec3 counts) { gyroxyz = counts; }
    void setBatt(int level) { Battery = level; }
};

/// Shared with the radio's callbacks, which may outlast the record's place in `DeviceListScript`. Null for no board.
using Board = std::shared_ptr<DeviceObject>;

} // namespace input
