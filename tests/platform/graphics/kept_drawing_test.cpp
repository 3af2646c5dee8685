/*
 * Paints one drawing through `drawCached` and checks the frames that follow against the first. The
 * key is the test's address with `version`, so a new version asks for a repaint, while a new
 * colour alone goes unnoticed. Place and clip are set on the painter outside the cached callback,
 * and so take effect without a new version.
 */
#include "engine/graphics/screen.h"
#include "support/drawing_test.h"

namespace {

using namespace engine;

/// A drawing of a box and a translucent line, through `drawCached`, at a place and clip that a test can move.
class KeptDrawing : public testing_support::DrawingTest {
protected:
    KeptDrawing() {
        paint([this](Painter& painter) {
            painter.setState({painter.state().toScreen * Affine{{1, 0}, {0, 1}, shift}, clip, painter.state().tint});
            painter.drawCached({this, version}, {{100, 100}, {300, 300}}, [this](Painter& onto) {
                onto.fillBox({{100.3f, 100.3f}, {300.3f, 300.3f}}, 40, color);
                const Vec2 corner[]{{150, 150}, {250, 150}, {250, 250}};
                onto.drawLine(corner, 20, white.withAlpha(0.5f));
            });
        });
    }

    /// Draws a frame in which nothing changes, by when the drawing is kept.
    void drawTwice() {
        draw();
        draw();
    }

    std::uint64_t version = newDrawingVersion();
    Color color = red;
    Vec2 shift{0.25f, 0};
    Rect clip = screenRect;
};

TEST_F(KeptDrawing, LooksJustAsItDoesDrawnStraight) {
    draw();
    const QImage straight = image;
    // Has to come after the copy above, since `draw` puts a new frame into `image`.
    drawTwice();
    ASSERT_EQ(image.size(), straight.size());
    int unlike = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = straight.pixelColor(x, y);
            constexpr int rounding = 2;
            unlike += std::abs(a.red() - b.red()) > rounding || std::abs(a.green() - b.green()) > rounding ||
                      std::abs(a.blue() - b.blue()) > rounding;
        }
    EXPECT_EQ(unlike, 0);
    EXPECT_TRUE(shows(110, 200, red));
    // Half white over red gives 1, 0.5, 0.5, the line being blended once.
    EXPECT_TRUE(shows(240, 150, {1, 0.5f, 0.5f}));
}

TEST_F(KeptDrawing, IsDrawnAgainWhenItsVersionChangesAndFollowsItsPlaceAndClip) {
    clip = {{0, 0}, {200, 720}};
    drawTwice();
    EXPECT_TRUE(shows(110, 200, red));
    EXPECT_TRUE(shows(290, 200, black));

    color = green; // Not yet told.
    clip = screenRect;
    drawTwice();
    EXPECT_TRUE(shows(110, 200, red));
    EXPECT_TRUE(shows(290, 200, red)) << "the clip of the frame in which it was kept cut it";

    // Only now may the green show, both in the frame that draws it anew and in the one after.
    version = newDrawingVersion();
    draw();
    EXPECT_TRUE(shows(110, 200, green));
    draw();
    EXPECT_TRUE(shows(110, 200, green));

    shift = {400, 10};
    drawTwice();
    EXPECT_TRUE(shows(110, 200, black));
    // The point 110, 200 of the box, moved by 400 and 10.
    EXPECT_TRUE(shows(510, 210, green));
}

} // namespace
