/*
 * Builds the obstacle lists of the courses as plain data and hands them out by level number. Small
 * helpers fill in the plans, the longer courses have a function each, and allCourses puts them in
 * level order. Switches refer to obstacles by index within their kind, so the order in which a
 * course lists its blocks, circles or triangles is part of its meaning.
 */
#include "games/golf/course_layouts.h"

#include <array>

namespace games::golf {
namespace {

using engine::Vec2;
using Layout = std::vector<ObstaclePlan>;

// Sizes that several courses share.
constexpr float smallCircle = 1.005f;
constexpr Vec2 tallBlock{0.51f, 9.6f};

// The block stands still, as speed and swingFrames keep their 0; a course that wants motion sets
// them on the returned plan.
BlockPlan block(Vec2 at, Vec2 scale, int sprite, Vec2 collider, float rotation = 0) {
    return {.position = at, .scale = scale, .rotation = rotation, .sprite = sprite, .collider = collider};
}

CirclePlan circle(Vec2 at, float scale, int sprite, float radius = smallCircle) {
    return {.position = at, .scale = scale, .sprite = sprite, .radius = radius};
}

/// A small circle that runs between `from` and `far`: along x, along y, or with both on, along the line.
CirclePlan running(Vec2 from, Vec2 far, bool runX, bool runY, float speed, float scale, int sprite) {
    // Both speeds get the same value, and runX and runY tell which axes are used. Speed is
    // positive even when `far` is the lower end, as in course12, so the direction has to come from
    // the two points.
    return {.position = from,
            .scale = scale,
            .sprite = sprite,
            .radius = smallCircle,
            .runX = runX,
            .runY = runY,
            .far = far,
            .speedX = speed,
            .speedY = speed};
}

CirclePlan alongX(Vec2 from, float toX, float speed, float scale, int sprite) {
    // Repeats the starting y in the far point, so the two ends differ in x alone.
    return running(from, {toX, from.y}, true, false, speed, scale, sprite);
}

CirclePlan alongY(Vec2 from, float toY, float speed, float scale, int sprite) {
    return running(from, {from.x, toY}, false, true, speed, scale, sprite);
}

/// `steps` is the number of steps from one end to the other.
CirclePlan alongLine(Vec2 from, Vec2 to, float steps, float scale, int sprite) {
    // The step count travels in the speed fields. With both axes on they hold a number such as
    // 120, not a distance such as 0.093.
    return running(from, to, true, true, steps, scale, sprite);
}

TrianglePlan triangle(Vec2 at, float rotation, float scale, int shape) {
    // One number picks both the template and the picture, so the two lists have to match in order.
    return {.position = at, .rotation = rotation, .scale = scale, .shape = shape, .sprite = shape};
}

// Two blocks at right angles on each of four points make four crosses, eight blocks in all.
Layout course5() {
    constexpr Vec2 scale{0.7717157f, 0.6f}, collider{0.4900002f, 5.990001f};
    Layout layout;
    for (const Vec2& at : {Vec2{-3.1f, 0}, Vec2{3.1f, 0}, Vec2{0, -3.1f}, Vec2{0, 3.1f}})
        for (const float rotation : {45.0f, 135.0f})
            layout.push_back(block(at, scale, 2, collider, rotation));
    return layout;
}

Layout course7() {
    constexpr Vec2 scale{0.886149f, 0.6889707f}, collider{0.4900002f, 8.37f};
    Layout layout;
    for (const Vec2& at : {Vec2{-2.5f, 1.5f}, Vec2{2.5f, -1.5f}})
        for (const float rotation : {45.0f, 135.0f}) {
            BlockPlan turning = block(at, scale, 5, collider, rotation);
            // One degree a frame is a full turn in 360 frames. Both arms of a cross have the same
            // speed, which keeps them at right angles.
            turning.speed = 1;
            layout.push_back(turning);
        }
    return layout;
}

Layout course8() {
    BlockPlan swinging = block({0, 0}, {0.7f, 0.7f}, 7, {0.5f, 19.19f}, 120);
    // At 0.05 degrees a frame, 170 frames cover 8.5 degrees.
    swinging.speed = 0.05f;
    swinging.swingFrames = 170;
    return {circle({0, 3.65f}, 0.7f, 6), circle({0, -3.65f}, 0.7f, 6), swinging};
}

Layout course10() {
    Layout layout;
    for (const float y : {3.5f, 1.2f, -1.2f, -3.5f})
        layout.push_back(block({3, y}, {0.8f, 0.6f}, 8, {0.51f, 3.4f}));
    // Cube 1 is the second block pushed, the one at y 1.2. Putting a block in front of it would
    // link the switch to another one.
    layout.push_back(SwitchPlan{.position = {-3.8f, 2}, .cubes = {1}});
    return layout;
}

Layout course11() {
    Layout layout;
    for (const Vec2& at : {Vec2{3.25f, 3.75f}, Vec2{2.6f, 2.45f}, Vec2{3.25f, 1.2f}, Vec2{2.6f, -0.05f},
                           Vec2{3.25f, -1.3f}, Vec2{2.6f, -2.5f}, Vec2{3.25f, -3.75f}})
        layout.push_back(triangle(at, 0, 0.8f, 3));
    // All three switches act on triangle 1, the one at (2.6, 2.45).
    for (const float y : {2.8f, 0.0f, -2.8f})
        layout.push_back(SwitchPlan{.position = {-3.15f, y}, .triangles = {1}});
    return layout;
}

Layout course12() {
    // For the three straight runs, distance divided by speed is 100: 9.3 / 0.093, 13.9 / 0.139 and
    // 3.6 / 0.036. A changed end point needs a changed speed to keep them equal. The slanting run
    // takes 120 steps.
    return {alongX({-7.1f, 3.5f}, 2.2f, 0.093f, 0.8f, 3), alongLine({-7.1f, -1.9f}, {0.6f, 1.8f}, 120, 0.8f, 3),
            alongX({6.8f, -3.5f}, -7.1f, 0.139f, 0.8f, 3), alongY({2.3f, 1.8f}, -1.8f, 0.036f, 0.8f, 3)};
}

Layout course14() {
    Layout layout{block({5, 0}, {0.8f, 0.6f}, 9, {0.51f, 14.2f})};
    // Nine switches share the course's single block, cube 0.
    for (const Vec2& at : {Vec2{-1, 3}, Vec2{-1, -3}, Vec2{-1, 0}, Vec2{-4, 0}, Vec2{-2.5f, 1.5f}, Vec2{-2.5f, -1.5f},
                           Vec2{0.5f, -1.5f}, Vec2{0.5f, 1.5f}, Vec2{2, 0}})
        layout.push_back(SwitchPlan{.position = at, .cubes = {0}});
    return layout;
}

Layout course15() {
    constexpr Vec2 scale{0.7f, 0.8f}, collider{0.51f, 3.74f};
    // Each of the columns at x -3.3, 0 and 3.3 has one block and one circle that runs up and down
    // beside its free end. The circles travel 4.6 units each, the right one at twice the speed of
    // the others.
    return {block({0, 3.12f}, scale, 4, collider),      block({-3.3f, -3.12f}, scale, 4, collider),
            block({3.3f, -3.12f}, scale, 4, collider),  alongY({0, -3.8f}, 0.8f, 0.05f, 0.8f, 2),
            alongY({3.3f, -0.8f}, 3.8f, 0.1f, 0.8f, 2), alongY({-3.3f, 3.8f}, -0.8f, 0.05f, 0.8f, 2)};
}

Layout course16() {
    Layout layout;
    // Not sorted by height: the switch's circles 2 and 1 are those at y 2.4 and -0.65. Sorting the
    // list would change the links.
    for (const float y : {3.9f, -0.65f, 2.4f, 0.9f, -3.9f})
        layout.push_back(circle({0, y}, 0.7f, 7));
    layout.push_back(SwitchPlan{.position = {0, -2.3f}, .speed = 1, .circles = {2, 1}});
    return layout;
}

Layout course17() {
    Layout layout;
    // The right column comes first and takes indices 0 to 5 from the top down; the left one takes
    // 6 to 11. The gates below depend on this.
    for (const float x : {4.6f, -2.0f})
        for (const float y : {3.8f, 2.25f, 0.75f, -0.75f, -2.25f, -3.8f})
            layout.push_back(circle({x, y}, 0.7f, 8));
    // The upper half of the left column and the lower half of the right one.
    const std::vector<int> gates{6, 7, 8, 3, 4, 5};
    for (const float y : {2.5f, -2.5f})
        layout.push_back(SwitchPlan{.position = {-5, y}, .circles = gates});
    return layout;
}

// The place in the array is the level number, counted from 0, and matches the number in each
// function's name. The empty entry keeps level 6 in its place as a course without obstacles;
// removing it would shift all later ones.
std::array<Layout, 18> allCourses() {
    constexpr Vec2 course1Scale{0.7717157f, 0.5787867f};
    return {{
        {block({1.73f, 2.11f}, {1.3f, 1.4f}, 0, {0.28f, 2}), block({-1.19f, -1.38f}, {1.3f, 1.4f}, 0, {0.28f, 2})},
        {block({0, 1.46f}, course1Scale, 1, tallBlock), block({-3.03f, -1.48f}, course1Scale, 1, tallBlock),
         block({3.03f, -1.48f}, course1Scale, 1, tallBlock)},
        {triangle({3.14f, 3.33f}, 32, 0.6f, 0), triangle({-1.82f, 0.23f}, 355, 0.6f, 0),
         triangle({2.05f, -3.12f}, 346, 0.6f, 0)},
        {circle({0, 3.65f}, 0.7f, 0), circle({0, 0}, 0.7f, 0), circle({0, -3.65f}, 0.7f, 0)},
        {circle({0, 0}, 0.6f, 1, 5.415f), block({3.4f, 3.82f}, {1, 0.7124994f}, 3, {0.28f, 1.98f}),
         block({3.4f, -3.82f}, {1, 0.7124994f}, 3, {0.28f, 1.98f})},
        course5(),
        {},
        course7(),
        course8(),
        {triangle({2.75f, -1.5f}, 0, 0.6f, 2), triangle({-3.65f, 2.2f}, 300, 0.6f, 2)},
        course10(),
        course11(),
        course12(),
        {block({5.23f, 1.24f}, {0.8f, 0.65f}, 6, tallBlock), circle({0, -1.74f}, 0.7f, 5, 3.555f),
         triangle({-3.98f, 2.74f}, 0, 0.6f, 1)},
        course14(),
        course15(),
        course16(),
        course17(),
    }};
}

} // namespace

const std::vector<ObstaclePlan>& courseLayout(int level) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static const std::array<Layout, 18> courses = allCourses();
    static const Layout none;
    // The sign is checked before the cast, which would turn -1 into a huge index. Levels -1 and 18
    // both give the empty list, which a caller cannot tell from level 6.
    return level >= 0 && level < static_cast<int>(courses.size()) ? courses[static_cast<std::size_t>(level)] : none;
}

} // namespace games::golf
