/*
 * Builds one screen that mixes well-placed texts with texts that each have one known layout fault,
 * then runs the layout queries on it. Each query must name its own faults and nothing else, so the
 * harmless texts matter as much as the faulty ones. A text added to the screen therefore has to be
 * free of faults or be entered in the expected lists.
 */
#include "scenes/kit/kit.h"
#include "support/journey_test.h"

namespace {

using namespace testing;
using kit::literal;
namespace type = kit::type;

/// The text of each answer line of the layout queries: what follows the last tab.
std::vector<std::string> textsOf(const drive::Lines& lines) {
    // Without a tab rfind() returns npos, and npos + 1 wraps to 0, so such a line is kept whole.
    std::vector<std::string> texts;
    for (const std::string& line : lines)
        texts.push_back(line.substr(line.rfind('\t') + 1));
    return texts;
}

/// A screen of texts that fit beside one each of every fault.
void buildFaults(engine::Scene& scene) {
    kit::camera2D(scene);
    kit::Object& screen = kit::canvas(scene);
    kit::text(screen, literal("Fits well"), type::body, {32, 32, 400, 40});
    // One word offers no place to wrap, so it cannot fit into a width of 60.
    kit::text(screen, literal("Unbreakablesinglewordthatistoolong"), type::title, {32, 100, 60, 30});
    kit::Object& window = kit::holder(screen, "Window", {32, 160, 120, 40});
    // The window is 120 wide and clips, while the text's own box is 400 wide. Only the clip can
    // cut this text, not its box.
    window.add<engine::Clip>();
    auto& wide = kit::text(window, literal("Wider than its window"), type::body, {0, 0, 400, 40});
    wide.fit = engine::Text::Fit::Width;
    // The box runs from 1180 to 1180 + 200 = 1380, past the screen's right edge.
    kit::text(screen, literal("Past the right edge"), type::body, {1180, 240, 200, 40});
    // No clip here: the text runs on visibly past the 100 wide plate, which counts as a fault of
    // its own.
    engine::Object& plate = kit::box(screen, kit::theme::control, {32, 260, 100, 40}).object();
    kit::text(plate, literal("Beyond its plate"), type::body, {0, 0, 100, 40}).fit = engine::Text::Fit::Width;
    // This box covers 320 to 360 in height and the next one 330 to 370, so their letters collide.
    kit::text(screen, literal("Lower text"), type::body, {32, 320, 300, 40});
    kit::text(screen, literal("Upper text"), type::body, {60, 330, 300, 40});
    // The same text in black, 3 to the right and 3 down, forms a shadow, which must not be
    // reported as an overlap.
    kit::text(screen, literal("+10"), type::heading.in(engine::colors::black), {1000, 320, 100, 40});
    kit::text(screen, literal("+10"), type::heading, {997, 317, 100, 40}); // Over its shadow.
    kit::button(screen, literal("A label on its button"), {}, {32, 400, 400, 64});
    kit::text(screen, literal("Caption"), type::small, {500, 400, 300, 30});
    // Their lines' boxes overlap, but not their letters.
    kit::text(screen, literal("Just below"), type::small, {500, 421, 300, 30});
    // U+0378 is not assigned to a character in Unicode, so no font can be expected to draw it.
    kit::text(screen, literal("Un\u0378known"), type::body, {32, 480, 300, 40});
    // Chinese, Korean, Japanese and Greek must all find their glyphs, since only the line above
    // may be reported.
    kit::text(screen, literal("中文 한국어 日本語 Ελληνικά"), type::body, {32, 530, 400, 40});
    // Four entries of height 40 need 160 in a list 100 high. What scrolling hides is no fault.
    auto list = kit::scrollList(screen, {700, 500, 400, 100});
    for (const char* entry : {"First entry", "Second entry", "Third entry", "Fourth entry"})
        kit::text(list.content, literal(entry), type::body, {0, 0, 400, 40});
    // Half behind an opaque panel, where a text on the panel cannot overlap it.
    kit::text(screen, literal("Half hidden"), type::body, {800, 32, 300, 40});
    kit::Object& panel = kit::card(screen, {780, 45, 400, 100});
    kit::text(panel, literal("On the panel"), type::body, {20, 0, 300, 40});
}

class TextFaults : public testing_support::JourneyTest {
protected:
    TextFaults() {
        // The scene is registered under its name first, because the play line opens it by that
        // name.
        engine::scenes().add("TextFaults", buildFaults);
        play("open TextFaults");
    }
};

TEST_F(TextFaults, AreFoundEachByItsQueryAndTextsThatFitAreNot) {
    const drive::Lines clipped = play("clipped");
    // The match is exact apart from the order, so a harmless text reported by mistake fails here
    // too.
    EXPECT_THAT(textsOf(clipped), UnorderedElementsAre("Unbreakablesinglewordthatistoolong", "Wider than its window",
                                                       "Past the right edge", "Beyond its plate"));
    EXPECT_THAT(clipped, Contains(HasSubstr("too long for its box")));
    EXPECT_THAT(clipped, Contains(HasSubstr("cut by its clip")));
    EXPECT_THAT(clipped, Contains(HasSubstr("off the screen")));
    EXPECT_THAT(clipped, Contains(HasSubstr("out of its card")));

    // One answer line names both texts of the pair, and no second line may follow.
    EXPECT_THAT(play("overlaps"), ElementsAre(AllOf(HasSubstr("Lower text"), HasSubstr("Upper text"))));
    EXPECT_THAT(play("missing glyphs"), ElementsAre(AllOf(HasSubstr("U+0378"), EndsWith("\tUn\u0378known"))));
}

} // namespace
