/*
 * Holds off the screen saver through asynchronous calls on the session bus, so that no frame waits
 * for the desktop to carry them out.
 */
#include "platform/window/sleep_inhibitor.h"

#include <QDBusConnection>

namespace platform {
namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

SleepInhibitor::SleepInhibitor() : cookie_(callScreenSaver("Inhibit", {"ViMo", "Balance training"})) {}

SleepInhibitor::~SleepInhibitor() {
    // The cookie in the reply names the request to withdraw; a failed call has none.
    if (cookie_.isValid())
        callScreenSaver("UnInhibit", {cookie_.value()});
}

} // namespace platform
