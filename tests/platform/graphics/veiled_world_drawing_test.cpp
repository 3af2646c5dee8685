#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/screen.h"
#include "support/drawing_test.h"

#include <utility>

namespace {

using namespace engine;

/// A lit world of sky, background, an opaque, a textured and a see-through wall, under a 2D layer of buttons, a dimming
/// and a card.
class VeiledWorldDrawing : public testing_support::DrawingTest {
protected:
    VeiledWorldDrawing() {
        camera.lens.perspective = true;
        camera.background = Color::hex(0x336699);
        camera.object().lookAt({0, 1.5f, 10});
        environment.sky = {true, green, red};
        environment.fog = {true, white, 4, 12};
        create("Solid", {-2.5f, 0, 4}).add<MeshView>(wall(white), makeMaterial({.color = red}));
        create("Textured", {0, 0, 4}).add<MeshView>(wall(white), makeMaterial({.texture = "quarters"}));
        create("Glass", {2.5f, 0, 3}).add<MeshView>(wall(white), makeMaterial()).tint = blue.withAlpha(0.4f);
        paint([this](Painter& painter) {
            // A game's buttons below the dialog: a shape, a picture and a text.
            painter.fillBox({{40, 600}, {200, 680}}, 16, green.withAlpha(0.8f));
            painter.drawPicture("quarters", {{220, 600}, {300, 680}}, white);
            painter.drawText("Score 12", {.size = 40}, {{320, 600}, {600, 680}}, false, white);
            // The smallest of corners keeps a dimming a shape to be laid over what lies below it.
            for (const Color& dim : dims)
                painter.fillBox(screenRect, laidOver ? 0.001f : 0, dim);
            painter.fillBox({{560, 40}, {720, 80}}, 12, white); // A dialog's card over the dimming.
        });
    }

    Environment& environment = create().add<Environment>();

    static Model wall(Color color, float side = 2) { return Model().plane(Vec2(side), color, {{}, {-90, 0, 0}}); }

    /// The frame as drawn with the dimming laid over the world and the buttons, and with it worked into them.
    std::pair<QImage, QImage> bothWays() {
        laidOver = true;
        draw();
        const QImage shapes = image;
        laidOver = false;
        draw();
        return {shapes, image};
    }

    /// How far apart the two are, in levels of a channel, away from the screen's corners.
    static int largestDifference(const QImage& a, const QImage& b) {
        int largest = 0;
        for (int y = 2; y < a.height() - 2; ++y)
            for (int x = 2; x < a.width() - 2; ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    }

    std::vector<Color> dims{Color::hex(0x050B14).withAlpha(0.78f)};
    bool laidOver = false;
};

TEST_F(VeiledWorldDrawing, ADimmingOfTheWholeScreenLooksTheSameWorkedIntoTheWorldAndTheShapesBelowIt) {
    const std::vector<Color> cases[]{
        {Color::hex(0x050B14).withAlpha(0.78f)},
        {red.withAlpha(0.3f), blue.withAlpha(0.5f)}, // Two dialogs, one over the other.
        {black},
    };
    for (const bool sky : {true, false}) {
        environment.sky.enabled = sky;
        for (const auto& each : cases) {
            dims = each;
            const auto [laidOver, workedIn] = bothWays();
            EXPECT_LE(largestDifference(laidOver, workedIn), 3)
                << "levels of rounding at most; sky " << sky << ", " << each.size() << " dims";
            EXPECT_TRUE(shows(640, 60, white)) << "the card stays undimmed";
        }
    }
    image = platform::OffscreenView(dataFolder.path(), {640, 640}).grab();
    EXPECT_TRUE(shows(320, 10, Color::hex(0x0E1A2B))) << "the letterbox is no part of the screen that is dimmed";
}

} // namespace
