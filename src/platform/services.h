#pragma once

#include "engine/services/date_time.h"

#include <filesystem>
#include <optional>

namespace engine {
class Engine;
}

namespace platform {

struct Options {
    /// Where the user's data lives. If empty: `VIMO_DATA_DIR`, or else the system's app-data folder.
    std::filesystem::path userFolder;
    /// Set by tools and tests, for a run that is the same every time and touches nothing else: a `SimulatedClock`
    /// that starts then, a `ScriptedDevice`, the `StandInAccelerometer`, a US English locale, no radio and no sound
    /// output.
    std::optional<engine::DateTime> simulatedFrom;
    /// The server that keeps the cloud accounts, unless `VIMO_CLOUD_URL` names one. Empty: this device does.
    std::string cloudUrl;
};

/// Provides resources, storage, settings, locale, clock, device, radio, accelerometer, analytics, audio and the cloud.
/// Unless the run is simulated, a `QGuiApplication` must outlive the engine.
void provideServices(engine::Engine& engine, const Options& options);

/// data/ beside the executable, or ../share/vimo where the app is installed.
std::filesystem::path packagedDataFolder();

/// Sends `engine::log` to Qt's logging category "vimo". Information lines are on only when Qt's rules ask for them,
/// as with QT_LOGGING_RULES="vimo.info=true".
void connectLog();

} // namespace platform
