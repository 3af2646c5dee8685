#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "platform/graphics/offscreen_view.h"
#include "support/engine_test.h"

#include <QGuiApplication>

namespace testing_support {

/// A QGuiApplication for as long as it lives. Needs a display, such as Xvfb.
class GuiApplication {
private:
    char name_[11] = "vimo-tests";
    char* arguments_[2] = {name_, nullptr};
    int count_ = 1;
    QGuiApplication application_{count_, arguments_};
};

/// An engine whose frames are really drawn. Its art has the picture "quarters": red at the top left, green at the top
/// right, blue at the bottom left and white at the bottom right.
class DrawingTest : private GuiApplication, public EngineTest {
protected:
    static constexpr engine::Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{}, black{0, 0, 0};

    DrawingTest();

    /// Adds a graphic that paints in screen points.
    engine::Object& paint(std::function<void(engine::Painter&)> painting);
    /// Runs a frame and draws it into `image`.
    void draw();
    /// Whether that pixel, counted from the bottom left, has about that colour.
    ::testing::AssertionResult shows(int x, int y, engine::Color expected) const;

    TemporaryFolder dataFolder;
    platform::OffscreenView view{dataFolder.path(), {1280, 720}};
    /// 2D, at (0, 0, -10), with a black background.
    engine::Camera& camera = create("Camera", {0, 0, -10}).add<engine::Camera>();
    QImage image;
};

} // namespace testing_support
