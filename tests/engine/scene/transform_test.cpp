/*
 * Pins down the geometry the rest of the engine builds on: the sense and order of rotations, how
 * placements pass from parent to child, and how a view maps world points to pixels and back. The
 * expected values are worked out by hand and compared within a small distance, since rotations
 * leave rounding errors.
 */
#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Transforms = testing_support::EngineTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

TEST(Rotations, FollowTheLeftHandedConventions) {
    EXPECT_THAT(fromEuler({0, 0, 90}) * axis::right, IsAt(0, 1, 0));
    EXPECT_THAT(fromEuler({0, 90, 0}) * axis::forward, IsAt(1, 0, 0));
    EXPECT_THAT(fromEuler({90, 0, 0}) * axis::forward, IsAt(0, -1, 0));
    // About z it goes up, about x forward, about y back to the right; any other order ends elsewhere.
    EXPECT_THAT(fromEuler({90, 90, 90}) * axis::right, IsAt(1, 0, 0));
    // Angles come back in the range from 0 up to 360, so -20 returns as 340.
    EXPECT_THAT(toEuler(fromEuler({-20, 130, 45})), IsAt(340, 130, 45));
    EXPECT_THAT(lookRotation({1, 0, 0}) * axis::right, IsAt(0, 0, -1));
    // Looking straight down leaves the usual up direction useless as a reference; the top of the
    // view then points forward.
    EXPECT_THAT(lookRotation({0, -1, 0}) * axis::up, IsAt(0, 0, 1));
}

TEST_F(Transforms, ChildrenFollowAndCanChangeParentsInPlace) {
    Object& parent = create("parent", {10, 0, 0});
    Object& child = parent.createChild("child", {1, 0, 0});
    EXPECT_THAT(child.position(), IsAt(11, 0, 0));

    const auto version = child.transformVersion();
    parent.setLocalScale(Vec3(2));
    parent.setLocalAngle(90);
    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0), then shifted by the parent's (10, 0,
    // 0).
    EXPECT_THAT(child.position(), IsAt(10, 2, 0));
    EXPECT_NE(child.transformVersion(), version);

    child.setParent(nullptr);
    parent.move({5, 5, 5});
    // Detaching keeps the placement in the world, so the former world values are now the local
    // ones.
    EXPECT_THAT(child.localPosition(), IsAt(10, 2, 0));
    EXPECT_THAT(child.localScale(), IsAt(2, 2, 2));
    EXPECT_THAT(child.right(), IsAt(0, 1, 0));

    child.setParent(&parent);
    EXPECT_THROW(parent.setParent(&child), std::logic_error);
}

TEST(Views, MapBetweenTheWorldAndTheScreen) {
    EXPECT_THAT(View{}.worldToScreen({0, 5, 0}), IsAt(640, 720, 10));

    const View deep{{.perspective = true, .fieldOfView = 90}, {0, 0, 0}, fromEuler({0, 90, 0})};
    // The view looks along +x, so the depth is 4 and -z lies to the right. At 90 degrees half the
    // height spans 4 units or 360 pixels, 90 a unit: 640 + 4 * 90 = 1000 and 360 + 2 * 90 = 540.
    EXPECT_THAT(deep.worldToScreen({4, 2, -4}), IsAt(1000, 540, 4));
    EXPECT_THAT(deep.screenToWorld({1000, 540, 4}), IsAt(4, 2, -4));
    // With 1 as a radius: the upper edge at this depth is at y = 4 and slopes at 45 degrees, so y
    // = 5 is 0.71 away from it and y = 6 is 1.41.
    EXPECT_TRUE(deep.sees({4, 5, 0}, 1));
    EXPECT_FALSE(deep.sees({4, 6, 0}, 1));
    EXPECT_FALSE(deep.sees({-4, 0, 0}, 1));
}

} // namespace
