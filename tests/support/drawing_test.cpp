/*
 * Lets a test paint with a function, draw a real frame off screen and check single pixels. Calls
 * go in that order: paint adds the graphic, draw runs a frame and grabs the image, and shows reads
 * that image.
 */
#include "support/drawing_test.h"

#include "engine/graphics/canvas.h"

#include <fstream>

namespace testing_support {
namespace {

struct Painting : engine::Graphic {
    std::function<void(engine::Painter&)> painting;

    engine::Rect bounds() const override { return engine::screenRect; }
    void paint(engine::Painter& painter) const override { painting(painter); }
};

} // namespace

DrawingTest::DrawingTest() {
    std::filesystem::create_directory(dataFolder.path() / "art");
    // The temporary stream closes at the end of the statement, so the file is complete. Three
    // coloured squares cover a white one, whose bottom right quarter stays visible.
    std::ofstream(dataFolder.path() / "art/quarters.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
        <rect width="2" height="2" fill="#fff"/><rect width="1" height="1" fill="#f00"/>
        <rect x="1" width="1" height="1" fill="#0f0"/><rect y="1" width="1" height="1" fill="#00f"/></svg>)";
}

engine::Object& DrawingTest::paint(std::function<void(engine::Painter&)> painting) {
    engine::Object& canvas = create("Canvas");
    canvas.add<engine::Canvas>();
    // Shifted by half the screen, so that the painter's origin is the bottom left corner.
    engine::Object& object = canvas.createChild("Painting", {-engine::screenSize / 2.0f, 0});
    object.add<Painting>().painting = std::move(painting);
    return object;
}

void DrawingTest::draw() {
    runFrames();
    image = view.grab();
}

::testing::AssertionResult DrawingTest::shows(int x, int y, engine::Color expected) const {
    // Image rows count from the top: in a picture 720 high, y = 0 is row 719.
    const QColor found = image.pixelColor(x, image.height() - 1 - y);
    const engine::Vec3 error{found.redF() - expected.r, found.greenF() - expected.g, found.blueF() - expected.b};
    // Allows for rounding, about 6 steps of 255 in a single channel. Alpha is not compared.
    if (glm::length(error) < 0.025f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pixel is " << found.name().toStdString();
}

} // namespace testing_support
