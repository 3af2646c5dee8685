#pragma once

#include <array>
#include <string_view>

namespace input {

/// How a board's packets are written: as text, or as bytes.
enum class DeviceType { V1 = 1, V2 = 2 };

/// One model of board.
struct BLEdevice {
    std::string_view bleName;
    bool checkNameExactly; ///< Otherwise the advertised name only has to start with `bleName`.
    std::string_view serviceUuid;
    std::string_view characteristicUuid; ///< Carries the packets, and takes the commands.
    DeviceType deviceType;
    std::array<int, 3> vimoAppsThatCanConnectTo{1, 0, 2}; ///< `VimoApp` numbers.

    constexpr bool matches(std::string_view advertisedName) const {
        return checkNameExactly ? advertisedName == bleName : advertisedName.starts_with(bleName);
    }
};

/// The models that the app knows.
struct ViMoSensorsList {
    static constexpr BLEdevice vimoard3{"ViMoard3", true, "6e400001-b5a3-f393-e0a9-e50e24dcca9e",
                                        "6e400003-b5a3-f393-e0a9-e50e24dcca9e", DeviceType::V1};
    static constexpr BLEdevice vimo{"vimo", true, "6e400001-d5a3-f393-e0a9-e50e24dcca9e",
                                    "6e400003-d5a3-f393-e0a9-e50e24dcca9e", DeviceType::V1};
    static constexpr BLEdevice vimoNew{"ViMo_s", false, "f4641520-02b0-4240-ba50-05ca45bf8abc",
                                       "f4641521-02b0-4240-ba50-05ca45bf8abc", DeviceType::V2};
    static constexpr std::array allDevices{&vimoard3, &vimo, &vimoNew};

    /// The model that advertises this name, or null.
    static constexpr const BLEdevice* modelNamed(std::string_view advertisedName) {
        for (const BLEdevice* model : allDevices)
            if (model->matches(advertisedName))
                return model;
        return nullptr;
    }
};

} // namespace input
