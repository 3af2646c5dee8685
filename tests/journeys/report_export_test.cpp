/*
 * Plays one static test to its score, exports its report with ExportPdf, and compares the colours
 * of the report's cards before and after, so that whatever the export does to them must be undone
 * by the end.
 */
#include "engine/scene/scene.h"
#include "engine/services/scripted_device.h"
#include "engine/ui/image.h"
#include "records/reports/get_ready_for_print.h"
#include "support/journey_test.h"

namespace {

using namespace testing;

class TestResults : public testing_support::JourneyTest {};

TEST_F(TestResults, ExportAReportAndLookAsTheyDidBefore) {
    startWithBoard();
    play("tilt 1 1\ntap Tests\ntap Static\ntap BothFeet\ntap ChooseLevel\nwait 1\ntap Medium\nwait 2\ntap StartTest\n"
         "until scene TrainingGame\nuntil text Total score\nwait 2");
    const auto* print = engine::find<records::GetReadyForPrint>();
    ASSERT_TRUE(print);
    std::vector<engine::Color> before;
    for (const auto& card : print->toWhiteImages)
        before.push_back(card->require<engine::Image>().color);

    play("tap ExportPdf");
    // The cast to a reference throws std::bad_cast if another kind of device is in use.
    const auto& opened = dynamic_cast<engine::ScriptedDevice&>(engine::device()).filesOpened;
    EXPECT_THAT(opened, ElementsAre((app.dataFolder() / "vimo_stats.pdf").string()));
    EXPECT_FALSE(print->printing());
    std::vector<engine::Color> after;
    for (const auto& card : print->toWhiteImages)
        after.push_back(card->require<engine::Image>().color);
    EXPECT_EQ(after, before);
    // Without this the comparison could pass for nothing: cards that were white from the start
    // would look unchanged even if no colour were put back.
    EXPECT_THAT(before, Not(Contains(engine::colors::white)));
}

} // namespace
