/*
 * Holds a world still for some frames, then changes one thing and compares the very next frame
 * with one from a new view. The changes reach different inputs of the picture: objects, materials,
 * camera, lighting, fog, sky and the panel painted over it. They add up, as the world is not set
 * back between them. A resize is checked in the same way, over several frames.
 */
#include "engine/graphics/environment.h"
#include "engine/graphics/line_view.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/screen.h"
#include "support/drawing_test.h"

#include <functional>

namespace {

using namespace engine;

/// A world of sky, fog, a lit, a textured and a see-through wall and a line, which holds still for a few frames and
/// then changes in one way: the frame after must show the change, just as a view that never kept a frame draws it.
class KeptWorld : public testing_support::DrawingTest {
protected:
    KeptWorld() {
        // `environment` and `line` exist by now, though declared further down: members are
        // initialised before the constructor's body runs.
        camera.lens.perspective = true;
        camera.object().lookAt({0, 1, 10});
        environment.sky = {true, green, white};
        environment.fog = {true, white, 4, 14};
        create("Solid", {-2.5f, 0, 4}).add<MeshView>(wall(), makeMaterial({.color = red}));
        create("Textured", {0, 0, 4}).add<MeshView>(wall(), makeMaterial({.texture = "quarters"}));
        create("Glass", {2.5f, 0, 3}).add<MeshView>(wall(), makeMaterial()).tint = blue.withAlpha(0.5f);
        line.points = {{-4, -2, 3}, {4, -2, 3}};
        line.color = red;
        paint([this](Painter& painter) {
            if (dimmed)
                painter.fillBox(screenRect, 0, black.withAlpha(0.6f));
        });
    }

    static Model wall() { return Model().plane(Vec2(2), white, {{}, {-90, 0, 0}}); }

    /// The pixels that differ from the same frame drawn by a view of its own, which has kept nothing.
    int unlikeDrawnAfresh() {
        // This view lives for a single grab, so it has no frame from before. The pixels are then
        // compared whole, with no room for rounding.
        const QImage expected = platform::OffscreenView(dataFolder.path(), {image.width(), image.height()}).grab();
        int unlike = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                unlike += image.pixel(x, y) != expected.pixel(x, y);
        return unlike;
    }

    // The name must be one that the constructor gave, as the result of the search is used
    // unchecked.
    MeshView& mesh(const std::string& name) { return findByName(name)->require<MeshView>(); }

    Environment& environment = create().add<Environment>();
    LineView& line = create("Line").add<LineView>();
    bool dimmed = false;
};

using Change = std::pair<const char*, std::function<void()>>;

TEST_F(KeptWorld, AWorldThatHeldStillShowsTheNextChangeAsIfDrawnAfresh) {
    // The order counts: Glass gets its tint before it is hidden, the dimming is laid on before it
    // is lifted, and the sky goes before the background changes, so that the new colour can be
    // seen.
    const std::vector<Change> changes{
        {"a wall that moves",
         [this] {
             mesh("Solid").object().setPosition({-2.4f, 0, 4});
         }},
        {"a tint", [this] { mesh("Glass").tint = green.withAlpha(0.5f); }},
        {"a material's colour", [this] { mesh("Solid").material->color = blue; }},
        {"a texture that slides",
         [this] {
             mesh("Textured").material->offset = {0.25f, 0};
         }},
        {"a wall hidden", [this] { mesh("Glass").setEnabled(false); }},
        {"a line that bends", [this] { line.points[1].y = 1; }},
        {"the camera turning",
         [this] {
             camera.object().lookAt({0.3f, 1, 10});
         }},
        {"the lens widening", [this] { camera.lens.fieldOfView = 70; }},
        {"the sun",
         [this] {
             environment.lighting.sun = {0.9f, 0.2f, 0.2f};
         }},
        {"the fog", [this] { environment.fog.end = 30; }},
        {"the sky", [this] { environment.sky.top = blue; }},
        {"a dialog's dimming", [this] { dimmed = true; }},
        {"the dimming gone", [this] { dimmed = false; }},
        {"no sky but the background", [this] { environment.sky.enabled = false; }},
        {"another background", [this] { camera.background = blue; }},
    };
    constexpr int stillFrames = 3;
    for (const auto& [what, change] : changes) {
        for (int frame = 0; frame < stillFrames; ++frame)
            draw();
        // Checked before the change too, so that a difference in the still frames is not put down
        // to the change.
        EXPECT_EQ(unlikeDrawnAfresh(), 0) << "still, before " << what;
        change();
        // Drawn just once: a change that showed up a frame late would fail here.
        draw();
        EXPECT_EQ(unlikeDrawnAfresh(), 0) << what;
    }
}

TEST_F(KeptWorld, IsDrawnAgainAfterAResizeAndKeptInALetterbox) {
    for (int frame = 0; frame < 3; ++frame)
        draw();
    // The picture is 640 by 360 in this view, which leaves bands of 60.
    view.resize({640, 480}); // Narrower than the screen: bands above and below.
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        // The fresh view has the same size, so the bands are compared as well.
        EXPECT_EQ(unlikeDrawnAfresh(), 0) << "frame " << frame << " after the resize";
    }
    EXPECT_EQ(image.size(), QSize(640, 480));
}

} // namespace
