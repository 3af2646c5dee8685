#pragma once

#include "engine/graphics/screen.h"
#include "engine/services/input.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QTimer>
#include <QWindow>

namespace engine {
class Engine;
}

namespace platform {

class Renderer;
class SleepInhibitor;
class SystemTextEntry;

/// The app's window: hands its events to the engine, runs and draws 60 frames a second at the most, and ends the
/// event loop when the engine quits. It provides the engine's `TextEntry`.
class AppWindow : public QWindow {
public:
    /// Throws when the display offers no OpenGL ES 3.0.
    explicit AppWindow(engine::Engine& engine);
    ~AppWindow() override;

protected:
    bool event(QEvent* event) override;

private:
    void runFrame();
    void followWishes();
    void draw();
    engine::Letterbox letterbox() const;
    void postPointer(engine::PointerEvent::Kind kind, const QMouseEvent& event);
    void postKey(const QKeyEvent& event, bool down);
    void postWheel(const QWheelEvent& event);

    engine::Engine& engine_;
    SystemTextEntry& textEntry_;
    QOpenGLContext context_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SleepInhibitor> awake_;
    QTimer timer_;
    QElapsedTimer clock_;
    double lastFrame_ = 0, nextFrame_ = 0; ///< Seconds on `clock_`.
};

} // namespace platform
