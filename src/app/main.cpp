/*
 * Reads the command line, then builds the application, the engine and the window and runs Qt's
 * event loop. Options and the display are checked before any Qt application object exists, so help
 * and mistakes are answered in the terminal.
 */
#include "app/assemble.h"
#include "core/build_settings.h"
#include "engine/scene/engine.h"
#include "platform/window/app_window.h"
#include "platform/window/display.h"
#include "platform/window/leak_check.h"

#include <QGuiApplication>

#include <iostream>
#include <random>

namespace {

constexpr std::string_view usage = R"(Usage: vimo [--fullscreen]

ViMo: balance-board training, tests and games.

  --fullscreen   fill the screen instead of opening a window
  --help         show this text

Without a board, the arrow keys tilt. Set VIMO_DATA_DIR to keep the user's data in another folder,
VIMO_CLOUD_URL to keep accounts on a server, and QT_LOGGING_RULES="vimo.info=true" for a detailed log.
)";

constexpr int usageError = 2;

// Locals are destroyed in reverse order: the window goes before the engine it was given, and both
// go before the application object that Qt's windows need.
int run(int argc, char** argv, bool fullscreen) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("ViMo");
    platform::connectLog();
    const platform::EarlyLeakCheck leakCheck;

    engine::Engine engine;
    app::assemble(engine, {.cloudUrl = std::string(core::build::cloudUrl)}, std::random_device()());
    platform::quitOnSignals();

    platform::AppWindow window(engine);
    fullscreen ? window.showFullScreen() : window.showNormal();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    bool fullscreen = false;
    // Arguments are taken from left to right, so an unknown word ahead of --help ends with the
    // usage error.
    for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (argument == "--help" || argument == "-h") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (argument != "--fullscreen") {
            std::cerr << "vimo: unknown option " << argument << "\n\n" << usage;
            return usageError;
        }
        fullscreen = true;
    }
    // QGuiApplication aborts the process when it cannot reach a display, which the catch below
    // could not turn into a message.
    if (!platform::hasDisplay()) {
        std::cerr << "vimo: there is no display to open a window on. Start it from a desktop, or set DISPLAY.\n";
        return EXIT_FAILURE;
    }
    try {
        return run(argc, argv, fullscreen);
    } catch (const std::exception& failure) {
        std::cerr << "vimo: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
