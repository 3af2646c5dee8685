/*
 * Changes a drawn screen step by step and compares each frame, which may build on the one before,
 * with the same frame from a fresh view. The painter callback set up by the fixture reads the
 * fields anew when it runs, so a test changes a field, draws, and then counts unlike pixels. The
 * table of changes serves both a plain screen and one over a sky. The grid of cells is checked by
 * itself, without drawing.
 */
#include "engine/graphics/environment.h"
#include "engine/graphics/screen.h"
#include "platform/graphics/kept_canvas.h"
#include "support/drawing_test.h"

#include <algorithm>

namespace {

using namespace engine;

/// A screen of a few shapes, lines and texts, some translucent and overlapping, that a test can change between
/// frames; each frame is drawn over the kept one, and must look just as if it had been drawn whole.
class KeptCanvas : public testing_support::DrawingTest {
protected:
    KeptCanvas() {
        paint([this](Painter& painter) {
            painter.fillBox(card, 20, Color::hex(0x17283F)); // The right half is bare background.
            painter.fillBox(button, 16, buttonColor);
            painter.drawText(label, {.size = 40}, {{120, 500}, {700, 560}}, false, white);
            // Crosses itself and lies under the bar and the ball, so painting a part of it again
            // has to blend each layer once and in the same order.
            const Vec2 zigzag[]{{100, 100}, {600, 300}, {100, 300}, {600, 100}};
            painter.drawLine(zigzag, 24, green.withAlpha(0.5f));
            const Vec2 bar[]{{barAt, 80}, {barAt, 400}};
            painter.drawLine(bar, 30, blue.withAlpha(0.6f));
            painter.fillCircle(ball, 40, red.withAlpha(0.8f));
            if (withBadge)
                painter.fillCircle({1100, 600}, 30, white);
            if (dimmed)
                painter.fillBox(screenRect, 0, black.withAlpha(0.5f));
        });
    }

    /// Draws the same frame whole, in a view of its own, and counts the pixels that differ from the kept one.
    int unlikeDrawnWhole() {
        // Has no earlier frame to build on, and takes the size of `image` so that the two can be
        // compared pixel by pixel.
        platform::OffscreenView whole(dataFolder.path(), {image.width(), image.height()});
        const QImage expected = whole.grab();
        int unlike = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor a = image.pixelColor(x, y), b = expected.pixelColor(x, y);
                // A channel may be off by up to 2 of 255; a pixel counts once however many of its
                // channels differ.
                constexpr int rounding = 2;
                unlike += std::abs(a.red() - b.red()) > rounding || std::abs(a.green() - b.green()) > rounding ||
                          std::abs(a.blue() - b.blue()) > rounding;
            }
        return unlike;
    }

    /// Makes each change of the table in turn and finds the next two frames as if drawn whole.
    void expectEveryChangeLooksDrawnWhole();

public: // For the table of changes.
    static constexpr Rect card{{40, 40}, {640, 680}};
    Rect button{{800, 200}, {1100, 280}};
    Color buttonColor = Color::hex(0x223956);
    std::string label = "Score 128";
    Vec2 ball{300, 200};
    float barAt = 350;
    bool withBadge = true;
    bool dimmed = false;
};

using Change = std::pair<const char*, std::function<void(KeptCanvas&)>>;

const std::vector<Change>& changes() {
    // The order matters: each change starts from the state that the one before left, as with the
    // layer that comes and goes.
    static const std::vector<Change> table{
        {"a layer that dims everything", [](KeptCanvas& test) { test.dimmed = true; }},
        {"the layer gone again", [](KeptCanvas& test) { test.dimmed = false; }},
        {"a text that changes", [](KeptCanvas& test) { test.label = "Score 129"; }},
        {"a button pressed", [](KeptCanvas& test) { test.buttonColor = Color::hex(0x2DD4BF); }},
        {"a ball that moves over lines", [](KeptCanvas& test) { test.ball += Vec2(7.5f, 3.25f); }},
        {"a translucent line that moves over another", [](KeptCanvas& test) { test.barAt += 13; }},
        {"something gone", [](KeptCanvas& test) { test.withBadge = false; }},
        {"everything at once",
         [](KeptCanvas& test) {
             test.label = "Score 1";
             // The tests sample the ball here once the table is done, so moving it means moving
             // their pixels too.
             test.ball = {1000, 400};
             test.barAt = 900;
             test.withBadge = true;
             test.button = test.button.grown(10);
         }},
    };
    return table;
}

void KeptCanvas::expectEveryChangeLooksDrawnWhole() {
    for (const auto& [what, change] : changes()) {
        change(*this);
        // The first frame draws the change over what was kept, the second has nothing new to draw;
        // both must match.
        for (int frame = 0; frame < 2; ++frame) {
            draw();
            EXPECT_EQ(unlikeDrawnWhole(), 0) << what << ", frame " << frame;
        }
    }
}

TEST_F(KeptCanvas, DrawsAgainWhatChangesAndLooksAsIfDrawnWhole) {
    draw();
    draw();
    expectEveryChangeLooksDrawnWhole();
    EXPECT_TRUE(shows(1000, 400, {0.8f, 0, 0})) << "the ball is where it went";
}

TEST_F(KeptCanvas, OverAWorldIsLaidAfreshOnEveryFrameAndDrawnAgainWhereItChanges) {
    auto& environment = create().add<Environment>();
    environment.sky = {true, blue, green};
    draw();
    draw();
    expectEveryChangeLooksDrawnWhole();
    // The world below changes while the panels stay as they were.
    environment.sky = {true, white, white};
    draw();
    EXPECT_EQ(unlikeDrawnWhole(), 0) << "a new sky below";
    EXPECT_TRUE(shows(1200, 100, white)) << "the bare world shows through";
    // Red at 0.8 over white: the red channel is 0.8 + 0.2 = 1, the other two are 0.2.
    EXPECT_TRUE(shows(1000, 400, {1, 0.2f, 0.2f})) << "the translucent ball lies over it";
}

TEST(KeptLayerCells, CoverEveryPiecePixelOnceAndLeaveBareCellsAlone) {
    const QSize area(300, 200);
    // The first two overlap, the third reaches 30 pixels past the area to the right and below, and
    // the fourth is empty. Nor does 32 divide 300 or 200, so cells at the far edges have to be cut
    // short.
    const std::vector<platform::DrawnPiece> pieces{
        {1, QRect(10, 10, 100, 40)}, {2, QRect(40, 30, 30, 100)}, {3, QRect(250, 150, 80, 80)}, {4, QRect()}};
    const auto cells = platform::coveringCells(pieces, area, 32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QPoint pixel(x, y);
            const auto laid = std::ranges::count_if(cells, [&](const QRect& cell) { return cell.contains(pixel); });
            const bool inPiece =
                std::ranges::any_of(pieces, [&](const auto& piece) { return piece.pixels.contains(pixel); });
            // Outside the pieces this compares `laid` with itself, since a cell may well cover
            // bare pixels around a piece; the next check still limits those to one cell.
            ASSERT_EQ(laid, inPiece ? 1 : laid) << x << ", " << y << " is in a piece";
            ASSERT_LE(laid, 1) << x << ", " << y << " is laid twice";
        }
    // The nearest piece begins at x 250, further off than a cell's side of 32.
    EXPECT_FALSE(std::ranges::any_of(cells, [](const QRect& cell) { return cell.contains(200, 100); }))
        << "a cell far from every piece";
    EXPECT_TRUE(std::ranges::all_of(cells, [&](const QRect& cell) { return QRect(QPoint(), area).contains(cell); }));
}

TEST_F(KeptCanvas, IsDrawnWholeAfterAResizeAndAfterAFrameWithAWorld) {
    draw();
    view.resize({640, 360});
    // Moves in the same frame as the resize, so neither the size nor the content of the earlier
    // frame still holds.
    ball = {700, 500};
    draw();
    EXPECT_EQ(image.size(), QSize(640, 360));
    EXPECT_EQ(unlikeDrawnWhole(), 0) << "after a resize";

    auto& environment = create().add<Environment>();
    environment.sky = {true, green, green};
    draw();
    EXPECT_TRUE(shows(630, 10, green));
    // The panels stay as they were, but the green that the last frame showed between them must go.
    environment.setEnabled(false);
    draw();
    EXPECT_TRUE(shows(630, 10, black)) << "no sky is left behind";
    EXPECT_EQ(unlikeDrawnWhole(), 0) << "after a frame with a world";
}

} // namespace
