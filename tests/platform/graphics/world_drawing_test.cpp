/*
 * Draws small 3D scenes offscreen and checks single pixels against colours worked out by hand.
 * Each test fills the scene with meshes, lines, particles or an environment, calls draw, and then
 * probes the image that draw leaves behind, so a changed scene has no effect on the checks until
 * it is drawn again. Points in the world are turned into pixels by the camera's own view, which
 * also tests that picking and drawing agree. Some tests replace the image with another view's grab
 * and probe that in the same way.
 */
#include "engine/graphics/environment.h"
#include "engine/graphics/line_view.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_emitter.h"
#include "platform/graphics/imaging.h"
#include "support/drawing_test.h"

#include <QOpenGLContext>
#include <utility>

namespace {

using namespace engine;

// The expected numbers rest on a camera at z = -10 that looks along positive z with a field of
// view of 60 degrees, on a screen of 1280 by 720. A greater z is therefore farther away, and pixel
// rows count upwards from the bottom.
class WorldDrawing : public testing_support::DrawingTest {
protected:
    WorldDrawing() { camera.lens.perspective = true; }

    // Unlit material shows the mesh's colours unchanged by light, so a test can compare them
    // exactly with what it put in.
    MeshView& unlit(SharedMesh mesh, Vec3 position = {}) {
        return create("Mesh", position).add<MeshView>(std::move(mesh), makeMaterial({.unlit = true}));
    }
    /// Faces the camera.
    static Model wall(Color color, float side = 2) { return Model().plane(Vec2(side), color, {{}, {-90, 0, 0}}); }

    // Goes through worldToScreen, so a failure can mean a wrong projection as well as a wrong
    // colour. The point itself need not be visible: what counts is whatever is drawn at its pixel.
    testing::AssertionResult showsAt(Vec3 point, Color expected) const {
        const Vec3 seen = camera.view().worldToScreen(point);
        return shows(int(seen.x), int(seen.y), expected);
    }
};

// A box on each axis shows where that axis points after a turn. With 90 degrees about z, the red
// box moves from right to above and the green one to the left, which leaves the right side black.
TEST_F(WorldDrawing, MeshesFollowTheAxesAndTurns) {
    const Vec3 size(0.6f);
    Object& axes =
        unlit(Model().box(size, red, {3, 0, 0}).box(size, green, {0, 3, 0}).box(size, blue, {0, 0, 3})).object();
    // Three units at a distance of ten are 187 pixels.
    const std::tuple<Vec3, Color, Color> turns[]{
        {{0, 0, 0}, red, green}, {{0, 0, 90}, black, red}, {{0, 90, 0}, blue, green}, {{-90, 0, 0}, red, blue}};
    for (const auto& [euler, right, above] : turns) {
        axes.setRotation(fromEuler(euler));
        draw();
        EXPECT_TRUE(shows(640 + 187, 360, right));
        EXPECT_TRUE(shows(640, 360 + 187, above));
    }
}

// The sphere lies about 10.97 deep. A far plane of 9 removes it and the ground behind it; a near
// plane of 12 removes only the sphere, as the ground on the same line of sight begins at about
// 13.2 in perspective and 12.7 without. The origin, 10.5 deep, is cut as well.
TEST_F(WorldDrawing, PixelsAgreeWithTheCameraThroughEitherLensWithinItsDepth) {
    camera.object().setPosition({5, 6, -7});
    camera.object().lookAt({});
    const Vec3 place{2, 1, 3};
    unlit(Model().sphere(0.1f, red), place);
    unlit(Model().plane({100, 100}, green));
    for (const bool perspective : {true, false}) {
        camera.lens = {.perspective = perspective};
        draw();
        EXPECT_TRUE(showsAt(place, red));
        camera.lens.farClip = 9;
        draw();
        EXPECT_TRUE(showsAt(place, black));
        // Assigning a whole new lens also puts the far plane back to its default; otherwise the 9
        // from above would stay and hide the ground too.
        camera.lens = {.perspective = perspective, .nearClip = 12};
        draw();
        EXPECT_TRUE(showsAt(place, green));
        EXPECT_TRUE(showsAt({}, black));
    }
}

TEST_F(WorldDrawing, CopiesKeepTheirOwnTintAndTheirFrontAndLightWhenMirrored) {
    create().add<Environment>().lighting = {axis::forward, {0.5f, 0.5f, 0.5f}, black, black};
    const SharedMesh shared = wall(white);
    const auto copy = [&](float x, Color tint, Vec3 scale, float turn, Material material = {}) {
        auto& made = create("Copy", {x, 0, 0}).add<MeshView>(shared, makeMaterial(std::move(material)));
        made.tint = tint;
        made.object().setLocalScale(scale);
        made.object().rotate({0, turn, 0});
    };
    // The copies share one mesh, so tint, scale and turn must be kept per copy. Scaling x by -1
    // reverses the winding of the triangles, yet the green copy must still count as facing the
    // camera and be lit from the front.
    copy(-6, red, {1, 2, 3}, 0);
    copy(-3, green, {-1, 1, 1}, 0);
    copy(0, white, Vec3(1), 180);
    copy(3, blue, Vec3(1), 180, {.doubleSided = true});
    copy(6, red, Vec3(1), 60, {.emission = blue});
    draw();
    EXPECT_TRUE(showsAt({-6, 0, 0}, {0.5f, 0, 0}));
    EXPECT_TRUE(showsAt({-3, 0, 0}, {0, 0.5f, 0}));
    EXPECT_TRUE(showsAt({0, 0, 0}, black));
    EXPECT_TRUE(showsAt({3, 0, 0}, {0, 0, 0.5f}));
    // Turned by 60 degrees, the wall gets cos 60 = 0.5 of a light of 0.5, hence 0.25 red; the
    // emission is added in full whatever the angle.
    EXPECT_TRUE(showsAt({6, 0, 0}, {0.25f, 0, 1}));
}

// The meshes are created nearest first, so drawing them in order of creation would give another
// colour. From the back: blue hides the wall at z = 3, green at half gives (0, 0.5, 0.5), and red
// at half gives (0.5, 0.25, 0.25).
TEST_F(WorldDrawing, TransparentMeshesBlendFromBackToFront) {
    unlit(wall(white), {0, 0, 0}).tint = red.withAlpha(0.5f);
    unlit(wall(white), {0, 0, 1}).tint = green.withAlpha(0.5f);
    unlit(wall(blue), {0, 0, 2});
    unlit(wall(white), {0, 0, 3}).tint.a = 0.5f;
    draw();
    EXPECT_TRUE(shows(640, 360, {0.5f, 0.25f, 0.25f}));
}

TEST_F(WorldDrawing, FogThickensWithDistanceAcrossOneLargeFaceBelowTheSky) {
    auto& environment = create().add<Environment>();
    environment.fog = {true, blue, 10, 30};
    environment.sky = {true, green, green};
    // All corners of this plane lie far beyond the fog's end, so fog worked out at the corners
    // would paint it blue throughout. It has to be worked out for each pixel.
    unlit(Model().plane({500, 500}, red), {0, -4, 0});
    draw();
    EXPECT_TRUE(showsAt({0, -4, -2}, red));
    // Twenty units ahead of the camera, halfway between the fog's start at 10 and its end at 30.
    EXPECT_TRUE(showsAt({0, -4, 10}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(showsAt({0, -4, 50}, blue));
    EXPECT_TRUE(shows(640, 700, green));
    environment.fog.enabled = false;
    draw();
    EXPECT_TRUE(showsAt({0, -4, 50}, red));
}

TEST_F(WorldDrawing, TheSkyTurnsToItsTopColourAboveTheHorizonAndIsTheHorizonColourWhenTheViewLooksDown) {
    create().add<Environment>().sky = {true, green, red};
    camera.object().lookAt({0, 2, 10});
    draw();
    EXPECT_TRUE(shows(640, 710, green));
    EXPECT_TRUE(shows(640, 10, red));
    camera.object().lookAt({0, -20, 10}); // The top edge lies 15 degrees below the horizon.
    draw();
    for (const auto& [x, y] : {std::pair{5, 5}, {1275, 5}, {640, 360}, {5, 715}, {1275, 715}})
        EXPECT_TRUE(shows(x, y, red));
}

TEST_F(WorldDrawing, TheKeptSkyFollowsTheCamerasTurnItsLensAndItsColoursAndLiesBehindTheMeshes) {
    auto& environment = create().add<Environment>();
    environment.sky = {true, green, red};
    camera.object().lookAt({0, 2, 10});
    MeshView& wallView = unlit(wall(blue), {0, 0, 4});
    draw();
    draw(); // The second is copied.
    EXPECT_TRUE(shows(640, 710, green));
    EXPECT_TRUE(showsAt({0, 0, 4}, blue));
    const QImage level = image;

    // The view rises by about 56 degrees, so with 30 degrees to either side the horizon is out of
    // sight. A field of 150 degrees reaches 75 down and brings it back.
    camera.object().lookAt({0, 30, 10}); // Steeply up: the top colour everywhere but at the bottom.
    wallView.object().setPosition({0, 0, -40});
    draw();
    EXPECT_TRUE(shows(640, 360, green)) << "the sky turns with the camera";
    camera.lens.fieldOfView = 150;
    draw();
    EXPECT_TRUE(shows(640, 5, red)) << "a wider lens shows the horizon";
    environment.sky.horizon = white;
    draw();
    EXPECT_TRUE(shows(640, 5, white)) << "the new colour";

    camera.lens.fieldOfView = 60;
    camera.object().lookAt({0, 2, 10});
    environment.sky.horizon = red;
    wallView.object().setPosition({0, 0, 4});
    draw();
    // Every change has been undone by now, so the image must match the first one exactly, not just
    // nearly.
    EXPECT_EQ(image, level) << "the same sky and wall as at first";
}

TEST_F(WorldDrawing, ATextureStandsUprightAndMovesWithItsOffset) {
    Material& material = *unlit(wall(white, 4)).material;
    material.texture = "quarters";
    // Half a unit shows the neighbouring quarter in this corner. The 7 is a whole number of
    // repeats and changes nothing, so only the -0.5 counts.
    for (const auto& [offset, topLeft] : {std::pair{Vec2(), red}, {{0.5f, 0}, green}, {{7, -0.5f}, blue}}) {
        material.offset = offset;
        draw();
        EXPECT_TRUE(showsAt({-1, 1, 0}, topLeft));
    }
}

TEST_F(WorldDrawing, AMeshThatIsReplacedNeverShowsItsPredecessor) {
    MeshView& shown = unlit({});
    for (const Color color : {red, green, blue}) {
        // Letting go of the old mesh first means the next one may get the same address, so a
        // renderer cannot tell meshes apart by address alone.
        shown.mesh = {};
        shown.mesh = wall(color);
        draw();
        EXPECT_TRUE(shows(640, 360, color));
    }
}

TEST_F(WorldDrawing, MeshesHideTheLinesAndParticlesBehindThem) {
    unlit(wall(red));
    auto& line = create().add<LineView>();
    line.points = {{-5, 0, 2}, {5, 0, 2}};
    line.color = green;
    auto& emitter = create("Emitter", {0, 1.5f, 3}).add<ParticleEmitter>();
    emitter.burst = 1;
    emitter.speed = {0};
    emitter.size = {3};
    emitter.color = blue;
    draw();
    EXPECT_TRUE(shows(640, 360, red));
    EXPECT_TRUE(showsAt({3, 0, 2}, green));
    // Seen from the camera, a height of 1.1 at z = 3 crosses the wall's plane at 1.1 * 10 / 13 =
    // 0.85, below its edge at 1; 1.6 crosses at 1.23 and passes over it.
    EXPECT_TRUE(showsAt({0, 1.1f, 3}, red));
    EXPECT_TRUE(showsAt({0, 1.6f, 3}, blue));
}

TEST_F(WorldDrawing, MultisamplingSmoothsEdgesInsideTheLetterbox) {
    unlit(wall(white, 4), {0, 2, 0}).object().rotate({0, 0, 20});
    runFrames();
    qputenv("VIMO_MULTISAMPLE", "1");
    // A picture of 640 by 360 fits into this view with bars of 60 rows above and below, which is
    // why the loop below runs from 60 to 420.
    image = platform::OffscreenView(dataFolder.path(), {640, 480}).grab();
    qunsetenv("VIMO_MULTISAMPLE");
    EXPECT_TRUE(shows(320, 302, white));
    EXPECT_TRUE(shows(320, 200, black));
    EXPECT_TRUE(shows(320, 30, Color::hex(0x0E1A2B)));
    int greys = 0;
    for (int y = 60; y < 420; ++y)
        for (int x = 0; x < 640; ++x)
            greys += qGray(image.pixel(x, y)) % 255 != 0;
    EXPECT_GT(greys, 100);
}

TEST_F(WorldDrawing, ACaptureHasItsOwnSizeAndLeavesTheOtherContextAlone) {
    unlit(wall(red, 4), {-2, 2, 0});
    draw();
    const QOpenGLContext* before = QOpenGLContext::currentContext();
    platform::QtImaging imaging(dataFolder.path());
    const Bitmap screen = imaging.captureScreen(1920);
    EXPECT_EQ(QOpenGLContext::currentContext(), before);
    EXPECT_EQ(view.grab(), image);
    ASSERT_EQ(std::pair(screen.width, screen.height), std::pair(1920, 1080));

    // Only 450 - 205 = 245 rows remain below the crop's start, so the height of 9000 is cut to
    // that. The wall's lower right corner, at the screen's centre (400, 225), lands on (20, 20) of
    // the crop.
    const Bitmap middle = imaging.resize(screen, 800, 450).crop(380, 205, 40, 9000);
    const QImage decoded = QImage::fromData(QByteArray::fromStdString(imaging.encodeJpeg(middle, 95)), "JPEG");
    ASSERT_EQ(decoded.size(), QSize(40, 245));
    EXPECT_GT(qRed(decoded.pixel(5, 5)), 240);
    EXPECT_LT(qRed(decoded.pixel(35, 5)) + qRed(decoded.pixel(5, 35)) + qBlue(decoded.pixel(5, 5)), 15);
    EXPECT_THROW(imaging.encodeJpeg({}, 95), std::runtime_error);
}

} // namespace
