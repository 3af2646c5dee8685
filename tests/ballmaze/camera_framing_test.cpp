/*
 * Checks framingPosition by projecting the box it has framed. For one fixed lens and tilt the
 * camera goes where the function says, the corners pass through worldToScreen, and the rectangle
 * around them is compared with the wanted area. It must lie inside the area yet nearly span its
 * width or height, so a camera that is merely far enough away fails as well.
 */
#include "ballmaze/world/camera_framing.h"

#include <gtest/gtest.h>

namespace Marblo {
namespace {

/// A map seen from behind and above, as the level preview sees it, framed into areas of either shape.
TEST(CameraFraming, TheWholeBoxFitsTheAreaAndFillsItInOneDirection) {
    engine::View view;
    view.lens = {.perspective = true, .fieldOfView = 50};
    view.rotation = engine::lookRotation({0, -0.88f, 0.47f});
    const engine::Bounds map{{-0.5f, -1, -0.5f}, {16.5f, 1.2f, 18.5f}};
    const engine::Rect areas[]{{{464, 20}, {1256, 616}}, {{0, 0}, {300, 700}}, {{600, 500}, {1200, 700}}};
    for (const engine::Rect& area : areas) {
        view.position = framingPosition(view, map, area);
        // Starts inside out, so the first corner sets both ends.
        engine::Rect seen{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the sides: i = 5 gives max x, min y, max z.
            const engine::Vec3 corner{i & 1 ? map.max.x : map.min.x, i & 2 ? map.max.y : map.min.y,
                                      i & 4 ? map.max.z : map.min.z};
            const engine::Vec3 point = view.worldToScreen(corner);
            ASSERT_GT(point.z, view.lens.nearClip);
            seen.min = glm::min(seen.min, engine::Vec2(point));
            seen.max = glm::max(seen.max, engine::Vec2(point));
        }
        constexpr float slack = 1;
        EXPECT_GE(seen.min.x, area.min.x - slack);
        EXPECT_GE(seen.min.y, area.min.y - slack);
        EXPECT_LE(seen.max.x, area.max.x + slack);
        EXPECT_LE(seen.max.y, area.max.y + slack);
        EXPECT_TRUE(seen.width() > area.width() - 4 * slack || seen.height() > area.height() - 4 * slack);
    }
}

} // namespace
} // namespace Marblo
