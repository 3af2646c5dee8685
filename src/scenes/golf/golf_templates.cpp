/*
 * Supplies the recipes from which a golf course's obstacles are made. fillGolfTemplates pairs
 * names with build functions, and such a function turns a bare object into a cube, bumper, spike
 * triangle or switch by adding its tag, component, sprites and colliders and linking them with
 * handles. Cubes and circles get no picture in their build functions; the setup receives lists of
 * picture names for them. The draw orders stack: obstacles 1, a switch's filled diamond 2, the
 * gate marker 3.
 */
#include "scenes/golf/golf_templates.h"

#include "engine/graphics/sprite.h"

#include <array>

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using games::golf::GolfTags;
namespace shapes = engine::shapes;

constexpr int obstacleOrder = 1;
constexpr float markerSize = 0.56f; ///< World units: the diamond on an obstacle that a switch opens.
/// The stunning trigger reaches this much beyond the solid triangle.
constexpr float stunReach = 1.12f;
constexpr float diamondSize = 1.25f; ///< Of a switch, in its own units.
// 0.47 * 1.25 = 0.5875, a little inside the picture's half width of 0.625, so the trigger does not
// reach past the drawing.
constexpr float diamondHalf = 0.47f * diamondSize;

/// A triangle's corners in its own units, and how its picture lies over them.
struct TriangleShape {
    std::array<Vec2, 3> corners;
    // The pivot is the origin's place as a share of the picture. For the first shape 0.3563 * 1.74
    // = 0.62 lies below the origin and the lowest corners are at -0.5, which leaves a margin of
    // 0.12; the other sides and shapes come out the same. Change corners, size and pivot together.
    Vec2 pictureSize, pivot;
};

// The pictures in data/art/golf/spikes_*.svg are drawn to these corners with a margin for the shadow.
constexpr std::array<TriangleShape, 4> triangleShapes{{
    {{{{0, 1}, {-0.866f, -0.5f}, {0.866f, -0.5f}}}, {1.972f, 1.74f}, {0.5f, 0.3563f}},
    {{{{0, 0.8f}, {-1.2f, -0.6f}, {1.2f, -0.6f}}}, {2.64f, 1.64f}, {0.5f, 0.439f}},
    {{{{-0.8f, -0.7f}, {0.8f, -0.7f}, {-0.8f, 0.9f}}}, {1.84f, 1.84f}, {0.5f, 0.4457f}},
    {{{{-0.8f, 0}, {0.4f, 0.95f}, {0.4f, -0.95f}}}, {1.44f, 2.14f}, {0.6389f, 0.5f}},
}};

engine::Sprite& picture(Object& object, int order = obstacleOrder) {
    auto& sprite = object.add<engine::Sprite>();
    sprite.order = order;
    return sprite;
}

void buildCube(Object& object) {
    object.tag = "Cube";
    auto& cube = object.add<games::golf::Cube>();
    cube.CubeBackground = picture(object);
    cube.boxCollider2D = object.add<engine::Collider2D>(shapes::Rectangle{});
}

void buildCircle(Object& object) {
    object.tag = GolfTags::circle;
    auto& circle = object.add<games::golf::Circle>();
    circle.CircleBackground = picture(object);
    auto& collider = object.add<engine::Collider2D>(shapes::Circle{});
    // A trigger does not push the ball away by itself, so the response is left to code that
    // handles the overlap.
    collider.isTrigger = true;
    circle.circleCollider2D = collider;
}

shapes::Polygon polygon(const TriangleShape& shape, float grown) {
    shapes::Polygon outline;
    // Grows from the centroid, not the origin, so that a lopsided triangle spreads on all sides.
    // In the third shape the centroid is (-0.267, -0.167), and at 1.12 the corner (0.8, -0.7)
    // moves to (0.928, -0.764). A factor of 1 keeps the corners.
    const Vec2 middle = (shape.corners[0] + shape.corners[1] + shape.corners[2]) / 3.0f;
    for (const Vec2& corner : shape.corners)
        outline.points.push_back(middle + (corner - middle) * grown);
    return outline;
}

void buildTriangle(Object& object, const TriangleShape& shape) {
    object.tag = GolfTags::triangle;
    auto& triangle = object.add<games::golf::Triangle>();
    auto& sprite = picture(object);
    sprite.size = shape.pictureSize;
    sprite.pivot = shape.pivot;
    triangle.TriangleBackground = sprite;
    // The solid outline stops the ball at the edge; the larger trigger added next is entered
    // before that.
    triangle.TriangleCollider2D = object.add<engine::Collider2D>(polygon(shape, 1));
    auto& reach = object.add<engine::Collider2D>(polygon(shape, stunReach));
    reach.isTrigger = true;
    triangle.TriangleCollider2Dsecond = reach;
}

void buildRhombus(Object& object) {
    object.tag = GolfTags::rhombus;
    auto& rhombus = object.add<games::golf::Rhombus>();
    auto& outline = picture(object);
    outline.picture = "golf/diamond";
    outline.size = engine::Vec2(diamondSize);
    // Lies over the outline by both depth and draw order, and starts hidden. The component holds
    // its sprite, through which it can be reached.
    Object& filled = object.createChild("Filled", {0, 0, -0.01f});
    auto& sprite = picture(filled, obstacleOrder + 1);
    sprite.picture = "golf/diamond_filled";
    sprite.size = engine::Vec2(diamondSize);
    filled.setActive(false);
    rhombus.filledSprite = sprite;
    auto& collider = object.add<engine::Collider2D>(
        shapes::Polygon{{{0, diamondHalf}, {diamondHalf, 0}, {0, -diamondHalf}, {-diamondHalf, 0}}});
    collider.isTrigger = true;
}

} // namespace

void fillGolfTemplates(games::golf::GameSetup& setup) {
    setup.cubeTemplate = {"Cube", buildCube};
    setup.circleTemplate = {"Circle", buildCircle};
    setup.rhombusTemplate = {"Rhombus", buildRhombus};
    // The other lists are assigned whole, but this one is appended to: without the clear, a second
    // call would leave eight templates.
    setup.triangleTemplates.clear();
    for (const TriangleShape& shape : triangleShapes)
        setup.triangleTemplates.push_back({"Triangle", [shape](Object& object) { buildTriangle(object, shape); }});

    const std::string wood = "golf/block_wood", stone = "golf/block_stone";
    setup.cubeBackgrounds = {wood, stone, stone, wood, stone, wood, wood, stone, wood, stone};
    const std::string still = "golf/bumper", moving = "golf/bumper_moving";
    // Indices 2 and 3 are the moving bumpers, so the order carries meaning.
    setup.CircleBackgrounds = {still, still, moving, moving, still, still, still, still, still};
    // In the order of triangleShapes, since a picture fits the corners it was drawn to.
    setup.triangleBackgrounds = {"golf/spikes_0", "golf/spikes_1", "golf/spikes_2", "golf/spikes_3"};
    setup.gateMarker = {"GateMarker", [](Object& object) {
                            auto& sprite = picture(object, obstacleOrder + 2);
                            sprite.picture = "golf/gate_marker";
                            sprite.size = Vec2(markerSize);
                        }};
}

} // namespace scenes
