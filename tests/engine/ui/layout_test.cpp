/*
 * Checks where areas end up and how texts fit into them. Areas are placed by hand, by anchors, or
 * by a row, grid or column. Anchored areas can be measured straight after a change, while the
 * containers and the fitting of text need frames to run before the result is read.
 */
#include "engine/graphics/display_list.h"
#include "engine/graphics/screen.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Layout = testing_support::EngineTest;

/// Its place on the screen, counted from the top left.
MATCHER_P4(LiesAt, x, y, width, height, "") {
    // The area's own rectangle is carried to the screen, where y grows upwards; its upper edge is
    // therefore max.y and has to be subtracted from the screen's height.
    const Rect shown = screenTransform(*arg)(arg->template require<Area>().rect());
    const Vec4 place(shown.min.x, screenSize.y - shown.max.y, shown.width(), shown.height());
    *result_listener << "at " << place.x << ' ' << place.y << ' ' << place.z << ' ' << place.w;
    return glm::distance(place, Vec4(x, y, width, height)) < 0.05f;
}

TEST_F(Layout, AnchoredAreasFollowTheirParentAndKeepAMove) {
    Object& panel = createArea(kit::canvas(activeScene()), "Panel", {100, 50, 200, 100});
    Object& lining = createArea(panel, "Lining");
    lining.require<Area>().stretch({10, 5});
    Object& badge = createArea(lining, "Badge");
    // Pins the centre to the lower right corner, since y = 0 is the bottom. After the resize that
    // corner is at (490, 345); with the extra 3 the centre is at 493, so the left edge is at 483.
    badge.require<Area>().pin({1, 0}, {}, {20, 20});
    badge.setLocalPosition(badge.localPosition() + Vec3{3, 0, 0});

    panel.require<Area>().place({100, 50, 400, 300});
    EXPECT_THAT(&lining, LiesAt(110, 55, 380, 290));
    EXPECT_THAT(&badge, LiesAt(483, 335, 20, 20));
}

TEST_F(Layout, RowsShareWhatIsLeftAndGridsWrap) {
    Object& screen = kit::canvas(activeScene());
    Object& row = kit::row(screen, {0, 0, 520, 60}, 10);
    Object* cells[]{&kit::card(row, {.width = 100}), &kit::card(row), &kit::card(row)};
    Object& grid = kit::grid(screen, 2, {0, 100, 210, 210}, 10);
    Object* tiles[]{&kit::card(grid), &kit::card(grid), &kit::card(grid)};
    runFrames();
    // The fixed 100 and two gaps of 10 leave 400 of 520, so 200 for each of the others; the third
    // starts at 100 + 10 + 200 + 10 = 320.
    EXPECT_THAT(cells[2], LiesAt(320, 0, 200, 60));
    EXPECT_THAT(tiles[1], LiesAt(110, 100, 100, 100));
    EXPECT_THAT(tiles[2], LiesAt(0, 210, 100, 100));

    cells[1]->setActive(false);
    runFrames();
    // An inactive cell gives up both its width and its gap: 520 - 100 - 10 = 410.
    EXPECT_THAT(cells[2], LiesAt(110, 0, 410, 60));
}

TEST_F(Layout, TextShrinksToItsPlaceOrPushesAColumnDown) {
    const auto words = kit::literal(std::string(20, 'x')); // 240 wide at size 24.
    Object& screen = kit::canvas(activeScene());
    auto& squeezed = kit::text(screen, words, kit::type::body, {0, 0, 200, 30});
    auto& hopeless = kit::text(screen, words, kit::type::body, {0, 0, 20, 10});
    Object& column = kit::column(screen, {0, 0, 120, 400}, 0);
    kit::text(column, words, kit::type::body);
    Object& below = kit::card(column, {.height = 10});
    runFrames();
    // The size shrinks in proportion: 24 * 200 / 240 = 20. The second text would have to go down
    // to 2 and is reported as overflowing instead.
    EXPECT_EQ(squeezed.fittedSize(), 20);
    EXPECT_TRUE(hopeless.overflows());
    // In the column the text wraps rather than shrinks: ten characters fill 120, so two lines of
    // 30 push the card down to 60.
    EXPECT_THAT(&below, LiesAt(0, 60, 120, 10));
}

TEST_F(Layout, AnElidedTextKeepsItsSizeAndGivesWayAtItsEnd) {
    Object& screen = kit::canvas(activeScene());
    // The widths work out at 12 for a byte, so the "…" with its three bytes takes 36. Seven
    // letters and the mark fill 7 * 12 + 36 = 120 exactly. "Zoë" has four bytes and would need 48
    // + 36 = 84, more than 72.
    const struct {
        std::string text;
        float width;
        std::string shown;
    } cases[]{
        {"Ada", 200, "Ada"},                               // Fits: shown whole.
        {std::string(20, 'x'), 240, std::string(20, 'x')}, // Just fits at size 24.
        {std::string(20, 'x'), 120, std::string(7, 'x') + "…"},
        {"Zoë Zoë", 72, "Zo…"}, // Cut between whole characters: a cut inside the "ë" would also fit.
    };
    for (const auto& [text, width, shown] : cases) {
        auto& label = kit::text(screen, kit::literal(text), kit::type::body, {0, 0, width, 30});
        label.fit = Text::Fit::Elide;
        runFrames();
        EXPECT_EQ(label.shownText(), shown) << text << " in " << width;
        EXPECT_EQ(label.fittedSize(), 24) << text;
        EXPECT_FALSE(label.overflows()) << text;
    }
}

} // namespace
