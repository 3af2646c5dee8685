/*
 * Checks the environment for a display and turns signals into an orderly quit. The handler just
 * sets a flag, which a service polls at the start of each frame.
 */
#include "platform/window/display.h"

#include "engine/scene/quit.h"
#include "engine/services/service.h"

#include <QtGlobal>

#include <csignal>

namespace platform {
namespace {

// A signal can interrupt any code, so the handler may do little more than write a flag of this
// type.
volatile std::sig_atomic_t signalled = 0;

class SignalWatch : public engine::Service {
public:
    void onFrameBegin() override {
        if (signalled)
            engine::quit();
    }
};

} // namespace

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void quitOnSignals() {
    engine::services().provide<SignalWatch>();
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { signalled = 1; });
}

} // namespace platform
