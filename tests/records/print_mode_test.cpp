/*
 * Checks that print mode recolours the graphics in its lists, moves the hidden elements away in
 * depth, and later restores colours and positions exactly. The fixture creates five objects and
 * gives four of them a graphic of a known colour, then files them in the component's lists. Each
 * test switches the mode on and off and compares what it finds with those starting values.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "records/charts/line_graph.h"
#include "records/reports/get_ready_for_print.h"
#include "support/engine_test.h"

namespace {

using engine::Color;
using engine::Object;
using records::GetReadyForPrint;

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, amber{1, 0.75f, 0, 1};

/// A screen of one of each thing that print mode recolours, and one that it cannot.
class PrintMode : public testing_support::EngineTest {
protected:
    // The caption is both hidden and blackened, so one object goes through two lists. The plain
    // object gets no graphic, yet stands in the gray list, which must therefore cope with an entry
    // that has nothing to recolour.
    PrintMode() {
        caption.add<engine::Text>().color = red;
        card.add<engine::Image>().color = green;
        series.add<records::GraphSeries>().color = blue;
        route.add<engine::Image>().color = amber;
        print.hideElements = {caption};
        print.toWhiteImages = {card};
        print.toBlackImages = {caption};
        print.toGrayImages = {series, route, plain};
        // The tests compare this position exactly. Subtracting the hiding distance from 0.1f and
        // adding it back could round, so the old position has to be remembered, not computed.
        caption.setLocalPosition({3.7f, -1.3f, 0.1f});
    }

    template <class Graphic>
    static Color colorOf(Object& object) {
        return object.require<Graphic>().color;
    }

    Object& caption = create("Caption");
    Object& card = create("Card");
    Object& series = create("Series");
    Object& route = create("Route");
    Object& plain = create("Plain");
    GetReadyForPrint& print = create("Print").add<GetReadyForPrint>();
};

TEST_F(PrintMode, RecoloursHidesAndPutsEverythingBackExactly) {
    print.printMode(true);
    EXPECT_EQ(colorOf<engine::Text>(caption), engine::colors::black);
    EXPECT_EQ(colorOf<engine::Image>(card), engine::colors::white);
    EXPECT_EQ(colorOf<records::GraphSeries>(series), GetReadyForPrint::gray);
    EXPECT_EQ(colorOf<engine::Image>(route), GetReadyForPrint::gray);
    EXPECT_FLOAT_EQ(caption.position().z, 0.1f - GetReadyForPrint::hideDistance);

    print.printMode(false);
    EXPECT_EQ(caption.localPosition(), (engine::Vec3{3.7f, -1.3f, 0.1f}));
    EXPECT_EQ(colorOf<engine::Text>(caption), red);
    EXPECT_EQ(colorOf<engine::Image>(card), green);
    EXPECT_EQ(colorOf<records::GraphSeries>(series), blue);
    EXPECT_EQ(colorOf<engine::Image>(route), amber);
}

// A second entry must not take the black and gray already on screen for the original colours, and
// a second exit must change nothing more.
TEST_F(PrintMode, EnteringTwiceStillComesBackAsBefore) {
    print.printMode(true);
    print.printMode(true);
    print.printMode(false);
    print.printMode(false);
    EXPECT_EQ(caption.localPosition(), (engine::Vec3{3.7f, -1.3f, 0.1f}));
    EXPECT_EQ(colorOf<engine::Text>(caption), red);
    EXPECT_EQ(colorOf<engine::Image>(route), amber);
}

TEST_F(PrintMode, SkipsObjectsThatAreGoneAndEndsAfterASecond) {
    // The gray list still names the route after this, between two other entries that must be
    // handled all the same.
    route.destroy();
    runFrames();
    print.printModeForSecond();
    EXPECT_TRUE(print.printing());
    EXPECT_EQ(colorOf<records::GraphSeries>(series), GetReadyForPrint::gray);
    // A tenth over the second, so that the end does not hang on a single frame.
    runSeconds(1.1);
    EXPECT_FALSE(print.printing());
    EXPECT_EQ(colorOf<records::GraphSeries>(series), blue);
    EXPECT_EQ(colorOf<engine::Image>(card), green);
    EXPECT_EQ(GetReadyForPrint::recolour(plain, red), engine::colors::white);
}

} // namespace
