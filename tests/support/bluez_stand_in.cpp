/*
 * Runs a private D-Bus daemon and a Python script as child processes, and talks to the script in
 * lines of text. The bus must be up and its address in the environment before the script starts,
 * since a child inherits the environment.
 */
#include "support/bluez_stand_in.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

namespace testing_support {
namespace {

constexpr int patienceMilliseconds = 30'000;

// Blocks until a whole line has come. If nothing arrives for 30 seconds, or the process ends, it
// throws with the process's error output.
QByteArray nextLine(QProcess& process) {
    while (!process.canReadLine())
        if (!process.waitForReadyRead(patienceMilliseconds))
            throw std::runtime_error(process.program().toStdString() +
                                     " is silent: " + process.readAllStandardError().toStdString());
    return process.readLine().trimmed();
}

void stop(QProcess& process) {
    process.terminate();
    process.waitForFinished();
}

} // namespace

BluezStandIn::BluezStandIn() {
    // Staying in the foreground keeps the daemon our child, so that stop reaches it.
    bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", nextLine(bus_));
    // Otherwise Qt asks the installed daemon's program for its version.
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    daemon_.start(VIMO_PYTHON, {"-B", QCoreApplication::applicationDirPath() + "/bluez_stand_in.py"});
    // The script's first line is only awaited, as the sign that it is running.
    nextLine(daemon_);
}

BluezStandIn::~BluezStandIn() {
    // The script goes first, while its bus still exists.
    stop(daemon_);
    stop(bus_);
}

std::string BluezStandIn::ask(const std::string& command) {
    // One line out and one line back keeps questions and answers in step.
    daemon_.write((command + '\n').c_str());
    return nextLine(daemon_).toStdString();
}

void BluezStandIn::vanish() {
    stop(daemon_);
}

bool eventually(const std::function<bool()>& condition, const std::function<void()>& step) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a step.
    for (const QDeadlineTimer deadline(patienceMilliseconds); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        step();
    }
    return true;
}

} // namespace testing_support
