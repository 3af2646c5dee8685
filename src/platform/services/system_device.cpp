/*
 * Answers the engine's questions about the machine and hands work to the desktop. The constructor
 * fills the inherited facts once. Running a program blocks the caller until a first line, the
 * program's end or the deadline, while links and files are checked and then passed to the
 * desktop's own handlers.
 */
#include "platform/services/system_device.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

#include <chrono>

namespace platform {
namespace {

/// OpenGL's timer queries count nanoseconds on every driver.
constexpr std::uint64_t graphicsTicksPerSecond = 1'000'000'000;

/// The machine's own id is meant to stay private, so the app derives one from it.
std::string uniqueId() {
    // The machine's id, or the host name where there is none, serves as the HMAC key. The first 16
    // bytes of the hash become 32 hex digits. Changing the text "ViMo" would give every machine a
    // new id.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    return QMessageAuthenticationCode::hash("ViMo", machine, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

} // namespace

SystemDevice::SystemDevice() {
    using Tick = std::chrono::steady_clock::period;
    // The period is a fraction of a second, so its inverse is the frequency: 1/1,000,000,000 gives
    // 1,000,000,000 ticks.
    facts = {.name = QSysInfo::machineHostName().toStdString(),
             .uniqueId = uniqueId(),
             .runtimeVersion = qVersion(),
             .processorTimerFrequency = Tick::den / Tick::num,
             .graphicsTimerFrequency = graphicsTicksPerSecond};
}

std::optional<std::string> SystemDevice::firstOutputLine(const std::string& program,
                                                         const std::vector<std::string>& arguments,
                                                         float timeoutSeconds) {
    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);

    // One deadline covers both starting and reading: of 2.5 seconds, a start that takes 500 ms
    // leaves 2000 ms for the output.
    const QDeadlineTimer deadline(static_cast<qint64>(timeoutSeconds * 1000));
    const auto millisecondsLeft = [&] { return static_cast<int>(deadline.remainingTime()); };
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), words);
    if (!process.waitForStarted(millisecondsLeft()))
        return std::nullopt;

    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(millisecondsLeft());
    // A program that ended counts as having answered even without a line break, or with no output
    // at all, which gives an empty string. A partial line at the deadline gives nothing.
    const bool answered = process.canReadLine() || process.state() == QProcess::NotRunning;
    const std::string line = process.readLine().toStdString();
    process.kill();
    process.waitForFinished();
    return answered ? std::optional(line.substr(0, line.find_first_of("\r\n"))) : std::nullopt;
}

bool SystemDevice::openLink(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    // Other schemes, such as `file`, are refused before the desktop sees them.
    return QStringList{"http", "https", "mailto"}.contains(url.scheme()) && QDesktopServices::openUrl(url);
}

bool SystemDevice::openFile(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    return file.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace platform
