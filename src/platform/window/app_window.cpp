/*
 * Drives the whole app from Qt's event loop. A single-shot timer calls `runFrame`, which advances
 * the engine, applies its wishes for the screen, draws and sets the timer again. Between frames,
 * Qt's events are translated into engine events and posted to its input, with window positions
 * converted through a letterbox made from the current size. The OpenGL context must be current
 * whenever the renderer is made, used or destroyed.
 */
#include "platform/window/app_window.h"

#include "engine/scene/engine.h"
#include "engine/services/device.h"
#include "platform/graphics/renderer.h"
#include "platform/services.h"
#include "platform/window/key_map.h"
#include "platform/window/sleep_inhibitor.h"
#include "platform/window/system_text_entry.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {
namespace {

using Kind = engine::PointerEvent::Kind;

/// Qt reports 120 for one notch of a wheel.
constexpr float pointsPerWheelUnit = 80.0f / 120;

// A target of zero or less means the engine's own rate, and a higher target is capped to it. A
// target of 30 gives 1/30 of a second.
double framePeriod() {
    const int target = engine::device().screen.frameRateTarget;
    return 1.0 / (target > 0 ? std::min(target, engine::Time::framesPerSecond) : engine::Time::framesPerSecond);
}

} // namespace

AppWindow::AppWindow(engine::Engine& engine)
    : engine_(engine), textEntry_(engine.services.provide<engine::TextEntry, SystemTextEntry>()) {
    setTitle("ViMo");
    setSurfaceType(OpenGLSurface);
    setFormat(Renderer::format());
    setMinimumSize({480, 270});
    resize(static_cast<int>(engine::screenSize.x), static_cast<int>(engine::screenSize.y));
    context_.setFormat(requestedFormat());
    // The context can only be made current on a window that has its native surface, so `create`
    // comes before `makeCurrent`, and both before the renderer.
    if (context_.create())
        create();
    if (!context_.isValid() || !context_.makeCurrent(this))
        throw std::runtime_error("this display offers no OpenGL ES 3.0; install its driver, or libgl1-mesa-dri");
    renderer_ = std::make_unique<Renderer>(packagedDataFolder());

    // Each frame starts the timer anew, so frames never pile up when one takes long.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { runFrame(); });
    timer_.start(0);
    clock_.start();
}

// The renderer goes here, while the window and context still exist, so that it can free what it
// holds in OpenGL.
AppWindow::~AppWindow() {
    context_.makeCurrent(this);
    renderer_.reset();
}

void AppWindow::runFrame() {
    const auto seconds = [this] { return static_cast<double>(clock_.nsecsElapsed()) * 1e-9; };
    const double now = seconds();
    // The exchange stores this frame's time and yields the last one's, so the engine gets the
    // seconds between them. The first frame counts from the start of `clock_`.
    engine_.runFrame(now - std::exchange(lastFrame_, now));
    if (engine_.quitRequested()) {
        // Returning without starting the timer makes this the last frame.
        QCoreApplication::exit();
        return;
    }
    followWishes();
    draw();
    // Frames that came late are not made up for: motions tuned per frame would rush.
    nextFrame_ = std::max(nextFrame_ + framePeriod(), seconds());
    // At 60 frames a second, a frame that is due in 11.7 ms waits 12 ms. Since `nextFrame_` keeps
    // the exact time, the rounding does not add up over frames. A late frame waits 0 ms, which
    // still lets Qt handle its events first.
    timer_.start(std::max(0, static_cast<int>(std::lround((nextFrame_ - seconds()) * 1000))));
}

void AppWindow::followWishes() {
    const engine::ScreenWishes& wishes = engine::device().screen;
    if (const auto shape = wishes.pointerVisible ? Qt::ArrowCursor : Qt::BlankCursor; cursor().shape() != shape)
        setCursor(shape);
    // A non-null `awake_` means that sleep is being held off. Comparing it with the wish makes or
    // drops the inhibitor only on a change, not on every frame.
    if (wishes.neverSleep != (awake_ != nullptr))
        awake_ = wishes.neverSleep ? std::make_unique<SleepInhibitor>() : nullptr;
}

void AppWindow::draw() {
    // A hidden window is not drawn, but the engine has already run its frame.
    if (!isExposed() || !context_.makeCurrent(this))
        return;
    // Qt gives the size in logical pixels; at a ratio of 2, 480 by 270 becomes 960 by 540 real
    // ones.
    renderer_->draw(size() * devicePixelRatio());
    context_.swapBuffers(this);
}

engine::Letterbox AppWindow::letterbox() const {
    return engine::Letterbox({width(), height()});
}

bool AppWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: // Qt makes these of the first finger too.
        postPointer(Kind::Down, static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseMove:
        postPointer(Kind::Move, static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        postPointer(Kind::Up, static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::Leave:
        engine::input().post(engine::PointerEvent{Kind::Leave});
        return true;
    case QEvent::Wheel:
        postWheel(static_cast<QWheelEvent&>(*event));
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        postKey(static_cast<QKeyEvent&>(*event), event->type() == QEvent::KeyPress);
        return true;
    case QEvent::InputMethod: {
        const auto& typed = static_cast<QInputMethodEvent&>(*event);
        engine::input().post(
            engine::TextEvent{typed.commitString().toStdString(), typed.preeditString().toStdString()});
        return true;
    }
    case QEvent::InputMethodQuery:
        textEntry_.answer(static_cast<QInputMethodQueryEvent&>(*event), letterbox());
        return true;
    // The release of a held key would go to another window, and the key would seem stuck here.
    case QEvent::FocusOut:
        engine::input().releaseKeys();
        return true;
    case QEvent::Close: // The window must outlive the event loop, for the renderer's sake.
        // The request is noticed by the next `runFrame`, which then ends the event loop.
        engine_.requestQuit();
        event->ignore();
        return true;
    default:
        return QWindow::event(event);
    }
}

void AppWindow::postPointer(Kind kind, const QMouseEvent& event) {
    // A move carries no button of its own, so only presses and releases are tested for the left
    // one.
    if (kind != Kind::Move && event.button() != Qt::LeftButton)
        return;
    const engine::Vec2 position = letterbox().toScreen({event.position().x(), event.position().y()});
    engine::input().post(engine::PointerEvent{kind, position});
    if (kind == Kind::Up && event.deviceType() == QInputDevice::DeviceType::TouchScreen) // A finger does not hover.
        engine::input().post(engine::PointerEvent{Kind::Leave});
}

void AppWindow::postKey(const QKeyEvent& event, bool down) {
    // A held key may arrive as pairs of release and press. Dropping the repeated releases keeps it
    // down, while the repeated presses still pass, for example to repeat a letter.
    if (!down && event.isAutoRepeat())
        return;
    if (const auto key = engineKey(event.key()))
        engine::input().post(engine::KeyEvent{*key, down});
    // Enter's text is a carriage return, code 13, which is below the space's 32; it therefore goes
    // out as a key but not as text.
    if (down && !event.text().isEmpty() && event.text().front().unicode() >= ' ')
        engine::input().post(engine::TextEvent{event.text().toStdString()});
}

void AppWindow::postWheel(const QWheelEvent& event) {
    // One notch of 120 becomes 120 * 80 / 120 = 80 points, and finer wheels give proportionate
    // parts.
    const engine::Vec2 turned{event.angleDelta().x(), event.angleDelta().y()};
    engine::input().post(engine::WheelEvent{turned * pointsPerWheelUnit});
}

} // namespace platform
