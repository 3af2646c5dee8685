/*
 * Checks two static parts of the editor without opening it: which button ids a palette page holds,
 * and which tile a touch ray lays. Both run as tables of cases, with rays cast straight down from
 * a chosen height unless a case needs another direction.
 */
#include "ballmaze/editor/editor.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

using testing::ElementsAreArray;

constexpr int up = Editor::UpArrowId, down = Editor::DownArrowId;

TEST(EditorPalette, APageShowsSixToolsBetweenItsArrowsAndNeverTheLastTool) {
    struct Case {
        int tools, page;
        std::vector<int> ids;
    };
    // A page starts at six times its number, and the down arrow appears only if a tool with a
    // button follows. With 17 tools, page 2 starts at 12 and ends at 15, because tool 16 is the
    // last and is left out.
    const Case cases[]{
        {8, 0, {0, 1, 2, 3, 4, 5, down}},
        {8, 1, {up, 6}}, // tool 7 gets no button
        {7, 0, {0, 1, 2, 3, 4, 5}},
        {17, 2, {up, 12, 13, 14, 15}},
        {1, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Editor::PageButtonIds(c.page, c.tools), ElementsAreArray(c.ids))
            << c.tools << " tools, page " << c.page;
}

/// A ray from straight above the point, at that height.
engine::Ray fromAbove(float x, float z, float height) {
    return {{x, height, z}, {0, -1, 0}};
}

TEST(EditorPlacement, TouchesLayTilesOnTheNearestCellWithinReach) {
    struct Case {
        engine::Ray ray;
        std::optional<engine::Vec3> cell;
    };
    const Case cases[]{
        {fromAbove(2.5f, 0, 10), engine::Vec3{2, 0, 0}}, // halves go to the even cell
        {fromAbove(3.5f, -1.4f, 10), engine::Vec3{4, 0, -1}},
        {fromAbove(0, 0, 49.9f), engine::Vec3{0, 0, 0}},
        {fromAbove(0, 0, 50), std::nullopt},    // out of reach
        {{{0, 5, 0}, {0, 1, 0}}, std::nullopt}, // looking away from the ground
    };
    for (const Case& c : cases) {
        const auto tile = Editor::TileAt(c.ray, "Wall", 3);
        ASSERT_EQ(tile.has_value(), c.cell.has_value()) << c.ray.origin.x << ", " << c.ray.origin.y;
        // The assertion above has matched hit with hit, so past this point c.cell holds a value
        // too.
        if (!tile)
            continue;
        EXPECT_EQ(tile->position, *c.cell);
        EXPECT_EQ(tile->type, "Wall");
        EXPECT_EQ(tile->orientation, 3);
    }
}

TEST(EditorPlacement, ACellJustLeftOfZeroIsCellZero) {
    // Both coordinates round to negative zero. A sign surviving into the key would file the same
    // cell under a second name.
    const auto tile = Editor::TileAt(fromAbove(-0.3f, -0.2f, 10), "Floor", 0);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->GetStringKey(), "obj_(0.0, 0.0, 0.0)");
}

} // namespace
} // namespace Marblo
