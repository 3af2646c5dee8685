#pragma once

#include "core/build_settings.h"

namespace core {

struct Constants {
    static constexpr float DEFAULT_EMA_SENSITINITY = 0.03f; ///< The smoothing factor.
    static constexpr int SENSOR_MAX_VALUE = 4096;           ///< Raw accelerometer counts per g.
    static constexpr int VIMO_MAX_ANGLE_DEFAULT = 19;       ///< Degrees.
    static constexpr const char* GUEST_USER = "GUEST";
    static constexpr float GOALTIME_DEFAULT = 1800; ///< Seconds of workout a week.

    static constexpr std::string_view PRO_STORE_LINK = build::proStoreLink;
    static constexpr std::string_view HOME_STORE_LINK = build::homeStoreLink;
    static constexpr std::string_view KIDS_STORE_LINK = build::kidsStoreLink;
    static constexpr std::string_view CONSOLE_STORE_LINK = build::consoleStoreLink;
};

} // namespace core
