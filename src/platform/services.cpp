/*
 * Fills an engine with its services and passes its log on to Qt. Resources and storage are
 * provided first, because settings, cloud and audio are built from them. After the services that
 * both kinds of run share, simulatedFrom decides between the simulated set and the real one.
 * Environment variables can replace the data folder and the cloud server.
 */
#include "platform/services.h"

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/services/analytics.h"
#include "engine/services/log.h"
#include "engine/services/scripted_device.h"
#include "engine/services/storage.h"
#include "platform/audio/device_output.h"
#include "platform/cloud/cloud_client.h"
#include "platform/radio/bluetooth_radio.h"
#include "platform/services/disk_settings.h"
#include "platform/services/folder_resources.h"
#include "platform/services/qt_locale.h"
#include "platform/services/sensor_accelerometer.h"
#include "platform/services/system_clock.h"
#include "platform/services/system_device.h"

#include <QLoggingCategory>
#include <QStandardPaths>

namespace platform {
namespace {

namespace fs = std::filesystem;

Q_LOGGING_CATEGORY(appLog, "vimo", QtWarningMsg)

fs::path userFolder(const Options& options) {
    if (!options.userFolder.empty())
        return options.userFolder;
    if (const QByteArray chosen = qgetenv("VIMO_DATA_DIR"); !chosen.isEmpty())
        return chosen.toStdString();
    // With the usual Linux defaults this is ~/.local/share/vimo.
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "vimo";
}

// Here the environment variable wins over the option, while in userFolder the option wins. A
// variable that is set but empty counts as unset in both.
CloudOptions cloudOptions(const Options& options, const engine::Storage& storage) {
    const QByteArray chosen = qgetenv("VIMO_CLOUD_URL");
    return {.folder = storage.folder(),
            .serverUrl = chosen.isEmpty() ? options.cloudUrl : chosen.toStdString(),
            .lockstep = options.simulatedFrom.has_value()};
}

// Covers the same six interfaces as provideReal, so a service added to one belongs in the other
// too, or one kind of run lacks it.
void provideSimulated(engine::Services& services, engine::DateTime start, const engine::Resources& resources) {
    services.provide<engine::Locale, QtLocale>("en_US");
    services.provide<engine::Clock, engine::SimulatedClock>(start);
    services.provide<engine::Device, engine::ScriptedDevice>();
    services.provide<engine::Radio>();
    services.provide<engine::Accelerometer, engine::StandInAccelerometer>();
    services.provide<engine::Audio>(std::make_unique<SilentOutput>(resources));
}

void provideReal(engine::Services& services, const engine::Resources& resources) {
    services.provide<engine::Locale, QtLocale>();
    services.provide<engine::Clock, SystemClock>();
    services.provide<engine::Device, SystemDevice>();
    services.provide<engine::Radio, BluetoothRadio>();
    services.provide<engine::Accelerometer, SensorAccelerometer>();
    services.provide<engine::Audio>(openAudioOutput(resources));
}

} // namespace

void provideServices(engine::Engine& engine, const Options& options) {
    engine::Services& services = engine.services;
    const auto& resources = services.provide<engine::Resources, FolderResources>(packagedDataFolder());
    const auto& storage = services.provide<engine::Storage>(userFolder(options));
    services.provide<engine::Settings, DiskSettings>(storage.path("settings.txt"));
    services.provide<engine::Analytics>();
    services.provide<engine::Cloud, CloudClient>(cloudOptions(options, storage));
    if (options.simulatedFrom)
        provideSimulated(services, *options.simulatedFrom, resources);
    else
        provideReal(services, resources);
}

fs::path packagedDataFolder() {
    // Qt knows the executable's folder only once there is an application object, and most tests have none.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // A program at /usr/bin/app uses /usr/bin/data if that folder exists, and /usr/share/vimo
    // otherwise. The second folder is not checked here.
    return fs::is_directory(programs / "data") ? programs / "data" : programs.parent_path() / "share/vimo";
}

void connectLog() {
    using engine::log::Level;
    // Asked once, so logging rules that change later do not reach the engine's own switch.
    engine::log::setInfoEnabled(appLog().isInfoEnabled());
    engine::log::setSink([](Level level, std::string_view line) {
        // The length is passed along because a string_view need not end in a null character.
        const QString text = QString::fromUtf8(line.data(), std::ssize(line));
        // Without noquote, Qt would put the line in quotation marks and escape characters in it.
        // Levels other than Info and Warning go out as critical.
        if (level == Level::Info)
            qCInfo(appLog).noquote() << text;
        else if (level == Level::Warning)
            qCWarning(appLog).noquote() << text;
        else
            qCCritical(appLog).noquote() << text;
    });
}

} // namespace platform
