#pragma once

#include "engine/scene/component.h"
#include "engine/services/log.h"

#include <fmt/core.h>

#include <string_view>

namespace core {

/// The start-up object, which prepares the device and the tilt input; also the app's log and its choice of input.
/// The log and the choice of input are defined beside this header, below all that uses them; the start-up steps,
/// `onStart` and `isConsole`, which reach the tilt and the navigation, are defined in core/startup.
class ManagerScript : public engine::Component {
public:
    static inline bool useKeyBoard = false;      ///< The key axes take the board's place.
    static inline bool useAccelerometer = false; ///< The tablet's own accelerometer does.
    static inline bool debug = true;             ///< Off silences `logcat` and `logcatError`.
    static inline bool deviceRefused = false;    ///< This edition does not run on this device.

    /// Whether `logcat` lines go anywhere.
    static bool logging() { return debug && engine::log::infoEnabled(); }

    static void logcat(std::string_view line);
    /// `logcat("score {}", score)` formats only while `logging()`, so it may be called every frame.
    template <class First, class... Rest>
    static void logcat(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
                       const Rest&... rest) {
        if (logging())
            logcat(fmt::format(pattern, first, rest...));
    }
    static void logcatError(std::string_view line);
    template <class First, class... Rest>
    static void logcatError(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
                            const Rest&... rest) {
        logcatError(fmt::format(pattern, first, rest...));
    }

    /// Loads the scene at once and tells nobody.
    static void ChangeScene(std::string_view scene);
    /// Chooses the keys as the input once a key axis is pushed right or up.
    static void checkForKeyBoardActivation();
    /// The console tablet is its own sensor: goes straight to the main menu.
    static void isConsole();

    void onStart() override;
};

} // namespace core
