#pragma once

namespace platform {

/// Whether the environment names a display, or a Qt platform that needs none. Ask before making the application
/// object, which aborts without one.
bool hasDisplay();

/// Makes SIGINT and SIGTERM quit the engine in order, so that settings and records are saved.
void quitOnSignals();

} // namespace platform
