/*
 * Checks which object receives a pointer at a given screen point, through overlaps, overlays,
 * rotation, clipping, fading and canvases in the world. Tests build areas on one canvas, change
 * them and ask hit for a name; hit runs frames first, so that the change has taken effect.
 */
#include "engine/graphics/canvas.h"
#include "engine/ui/hit_test.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class Hits : public testing_support::EngineTest {
protected:
    Object& button(Object& parent, std::string name, Place place) {
        return createArea(parent, std::move(name), place).add<Button>().object();
    }

    std::string hit(float x, float fromTop) {
        runFrames();
        // Points are given from the top, but the hit test counts y from the bottom, so the height
        // is flipped.
        const Object* receiver = HitTest().receiverAt({x, screenSize.y - fromTop});
        return receiver ? receiver->name : "nothing";
    }

    Object& screen = kit::canvas(activeScene());
};

TEST_F(Hits, TheTopmostWinsAndAnOverlayBlocksAll) {
    Object& cover = kit::overlay(screen, "Cover");
    cover.setActive(false);
    Object& lower = button(screen, "Lower", {0, 0, 200, 200});
    button(screen, "Upper", {100, 100, 200, 200});
    // Drawn over both buttons, yet it takes no touches, so they are still hit through it.
    kit::box(screen, colors::white, {0, 0, 400, 400});
    EXPECT_EQ(hit(50, 50), "Lower");
    EXPECT_EQ(hit(150, 150), "Upper");
    // An index past the end puts the object last among its siblings, and so on top.
    lower.setSiblingIndex(99);
    EXPECT_EQ(hit(150, 150), "Lower");
    cover.setActive(true);
    EXPECT_EQ(hit(150, 150), "nothing");
}

TEST_F(Hits, FollowRotationClippingFadingAndDepth) {
    Object& window = createArea(screen, "Window", {0, 0, 400, 300});
    window.add<Clip>();
    auto& group = window.add<Group>();
    Object& bar = button(window, "Bar", {0, 180, 400, 40});
    // The bar turns about its centre (200, 200) and now covers x from 180 to 220 and y from 0 to
    // 400. (200, 350) lies on it but below the window's edge at 300, where it is clipped.
    bar.setLocalAngle(90);
    EXPECT_EQ(hit(50, 200), "nothing");
    EXPECT_EQ(hit(200, 50), "Bar");
    EXPECT_EQ(hit(200, 350), "nothing");

    group.color.a = 0;
    EXPECT_EQ(hit(200, 50), "nothing");
    group.color.a = 1;
    window.move({0, 0, -1000});
    EXPECT_EQ(hit(200, 50), "nothing");
    window.move({0, 0, 1000});
    EXPECT_EQ(hit(200, 50), "Bar");
}

TEST_F(Hits, ACanvasCanHangInFrontOfAThreeDCamera) {
    auto& camera = kit::camera3D(activeScene(), {3, 8, -6}, {}, 90);
    button(screen, "Corner", {0, 0, 128, 72});
    EXPECT_EQ(hit(10, 10), "Corner");

    screen.require<Canvas>().inWorld = true;
    screen.setParent(&camera.object(), Keep::LocalPlacement);
    screen.setLocalPosition({0, 0, 10}); // Where it covers half the screen's width and height.
    EXPECT_EQ(hit(10, 10), "nothing");
    // The canvas now spans 320 to 960 by 180 to 540, so the button, a tenth of it each way, covers
    // 320 to 384 by 180 to 216.
    EXPECT_EQ(hit(330, 190), "Corner");
}

} // namespace
