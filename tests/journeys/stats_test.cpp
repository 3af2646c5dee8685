/*
 * Checks the statistics screens against stored tests whose scores, footings and trace lengths are
 * chosen so that each expected number can be worked out by hand. The tests are stored and their
 * user signed in before a scene opens, because the scene shows what it finds then. Statistics
 * covers the overview graphs, the zoom list and the footing filters, while RawData covers the
 * trace text and its sharing as a file. The mean score and the file naming are checked directly,
 * without a scene.
 */
#include "accounts/user.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "engine/services/scripted_device.h"
#include "records/database/sql_helper.h"
#include "records/reports/intent.h"
#include "records/reports/share_app.h"
#include "records/stats/raw_data_statistics.h"
#include "records/stats/statistics_b.h"
#include "records/stats/stats_examine.h"
#include "records/stored_tests.h"
#include "support/journey_test.h"

namespace {

using namespace testing;
using records::StatisticsB;
using records::StatsExamine;
using testing_support::StoredTest;

class Statistics : public testing_support::JourneyTest {
protected:
    // Signs in before opening the scene, and looks up the two components only once it has run for
    // half a second. The order matters, since both pointers belong to the scene that was opened.
    void open(const std::vector<StoredTest>& tests) {
        testing_support::signInWithTests("Ada", tests);
        play("open Stats\nwait 0.5");
        statistics = engine::find<StatisticsB>();
        examine = engine::find<StatsExamine>(engine::Search::Everything);
    }
    static std::size_t linesOf(const engine::Handle<records::LineGraph>& graph) { return graph->series().size(); }
    /// The zoom list's first lines, newest first.
    std::vector<std::string> listed() const {
        std::vector<std::string> lines;
        // Each button's first text child is its first line, which starts with the test's number,
        // such as "#5 ".
        for (const auto& button : examine->buttons())
            lines.push_back(button->getInChildren<engine::Text>()->text);
        return lines;
    }

    // Null until open() has run, so a test calls that first.
    StatisticsB* statistics = nullptr;
    StatsExamine* examine = nullptr;
};

TEST_F(Statistics, DrawOneLineForEachFootingThatHasTestsAndTheMeansOnTheRing) {
    // The level picks the graph and the footing picks the line's colour. The third test, dynamic
    // with level 2 and footing 1, therefore lands in DynamicOverview[2] with footingColors[1].
    open({{.level = 0, .score = 60},
          {.level = 0, .score = 80},
          {.dynamic = true, .level = 2, .footing = 1, .score = 30}});
    EXPECT_EQ(linesOf(statistics->StaticOverview[0]), 1u);
    // x counts the tests from 1 in stored order and y is the score.
    EXPECT_EQ(statistics->StaticOverview[0]->series()[0]->points, (std::vector<engine::Vec2>{{1, 60}, {2, 80}}));
    EXPECT_EQ(linesOf(statistics->DynamicOverview[2]), 1u);
    EXPECT_EQ(statistics->DynamicOverview[2]->series()[0]->color, statistics->footingColors[1]);
    std::size_t lines = 0;
    for (const auto* graphs : {&statistics->StaticOverview, &statistics->DynamicOverview})
        for (const auto& graph : *graphs)
            lines += linesOf(graph);
    EXPECT_EQ(lines, 2u) << "the other footings draw nothing";
    // One value for each level: (60 + 80) / 2 = 70 for level 0, none for level 1 and 30 for level
    // 2.
    EXPECT_THAT(statistics->AvaregeBoth->values(), ElementsAre(70, records::RingGraph::noValue, 30));
    // Two graphs hold a test, and the four without one show this text.
    EXPECT_THAT(texts(), Contains("No tests yet").Times(4));
}

TEST_F(Statistics, TheZoomListsTheVisibleFootingsNewestFirst) {
    std::vector<StoredTest> tests;
    tests.reserve(5);

    // Footings run 0, 1, 2, 0, 1 and scores 40 to 44, so the score tells which test is on show.
    for (int i = 0; i < 5; ++i)
        tests.push_back({.footing = i % 3, .score = 40 + i});
    // Newest of the whole store, but dynamic: it must neither enter the static list nor replace 44
    // as the newest static score.
    tests.push_back({.dynamic = true, .score = 99});
    open(tests);

    play("tap StaticEasy\nwait 0.5");
    EXPECT_THAT(listed(), ElementsAre(StartsWith("#5 "), StartsWith("#4 "), StartsWith("#3 "), StartsWith("#2 "),
                                      StartsWith("#1 ")));
    EXPECT_TRUE(app.shows("Static Easy 44%"));
    const auto shownScore = [] { return engine::findByName("Score")->require<engine::Text>().text; };
    EXPECT_EQ(shownScore(), "44%") << "the newest is on the dashboard";
    // Entry 2 of a newest-first list of five is test #3, stored with 40 + 2 = 42.
    play("tap " + listed()[2]);
    EXPECT_EQ(shownScore(), "42%");
    EXPECT_EQ(examine->selectedIndex(), 2);

    // Tapping a footing hides it. Without footing 1 the tests with i = 1 and 4 drop out, which
    // leaves three of five.
    play("tap Back\ntap Right foot\ntap StaticEasy\nwait 0.5");
    EXPECT_EQ(listed().size(), 3u); // Both feet twice, the left foot once.
    // A hidden footing keeps its place in the series and only its object is switched off, so the
    // indices of the other lines stay valid.
    EXPECT_THAT(statistics->StaticOverview[0]->series()[1]->object().activeSelf(), false);

    // The single dynamic test has the default footing, both feet, so hiding that one too empties
    // the list.
    play("tap Back\ntap Both feet\ntap DynamicEasy\nwait 0.5");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_TRUE(app.shows("No tests of this kind yet"));
    play("tap Back\ntap Left foot\ntap StaticEasy\nwait 0.5");
    EXPECT_EQ(listed().size(), 5u) << "with every footing hidden, none is left out";
}

TEST_F(Statistics, AStoredTestLastsAsLongAsItsTrace) {
    // The three lengths are a trace past one minute, no trace at all, and a plain one. Read from
    // its last time stamp alone, the first would come out as 75 - 60 = 15 seconds.
    open({{.seconds = 75}, {.seconds = 0}, {.seconds = 30}});
    const training::TaskList tasks = records::SQLhelper::getAllTestTasks(accounts::SignedInUser::currentUser->userid);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->time, 75) << "past a minute the text starts the seconds again";
    EXPECT_EQ(tasks[1]->time, 10) << "without a trace nothing says otherwise";
    play("tap StaticEasy\nwait 0.5");
    // The third test is the newest, so its 30 seconds are what the zoom shows first.
    EXPECT_TRUE(app.shows("30 seconds"));
}

TEST(StatsScores, TheMeanLeavesOutTitlesAndIsZeroWithoutScores) {
    const auto task = [](float score, bool title) {
        auto made = std::make_shared<training::TaskVimo>();
        made->finishedScore = score;
        made->onlyTitle = title;
        return made;
    };
    EXPECT_EQ(StatsExamine::averageTasksScore({}), 0);
    EXPECT_EQ(StatsExamine::averageTasksScore({task(100, true)}), 0);
    // (60 + 71) / 2 = 65.5, which a float holds exactly, so plain equality works. Counting the
    // title in would give 77.
    EXPECT_EQ(StatsExamine::averageTasksScore({task(100, true), task(60, false), task(71, false)}), 65.5f);
}

class RawData : public testing_support::JourneyTest {};

TEST_F(RawData, WithNobodySignedInShowsNoData) {
    accounts::SignedInUser::currentUser.reset();
    play("open RawData");
    const auto* viewer = engine::find<records::RawDataStatistics>();
    EXPECT_EQ(viewer->textField->text, "no data");
    EXPECT_THAT(viewer->dropdown->options, IsEmpty());
    EXPECT_TRUE(app.shows("No tests yet"));
}

TEST_F(RawData, WithNoTestsLeadsToTheMenusTests) {
    startWithKeys();
    accounts::SignedInUser::currentUser.reset();
    // Ends on the menu with its choice of tests already open, not merely on the menu.
    play("open RawData\ntap Tests\nuntil scene MainMenu\nuntil text Choose a test");
}

using UserDetails = testing_support::JourneyTest;

TEST_F(UserDetails, WithNobodySignedInOffersTheLoginAndComesBackToTheMenu) {
    startWithKeys();
    accounts::SignedInUser::currentUser.reset();
    play("open UserDetails");
    EXPECT_TRUE(app.shows("Nobody is logged in"));
    play("tap Login\nuntil scene Login\ntap Back\nuntil scene MainMenu");
}

TEST_F(RawData, ShowsTheNewestTestAndSharesItAsAFileNamedSafely) {
    // Stored oldest first: option 0 has a trace of one second and option 1, the newest, has none.
    testing_support::signInWithTests("Ada", {{.seconds = 1}, {.seconds = 0}});
    play("open RawData\nwait 0.5");
    const auto* viewer = engine::find<records::RawDataStatistics>();
    ASSERT_EQ(viewer->dropdown->options.size(), 2u);
    // The newest test is the last option, and it is chosen on opening.
    EXPECT_EQ(viewer->dropdown->index(), 1);
    // The newest has no trace: only the header.
    EXPECT_THAT(viewer->textField->text, MatchesRegex("[^\n]+\nTask Name: Static test\nNumber of exit Boundries: "
                                                      "1\ntimestamp,X,Y"));
    // The user name goes into the subject in capitals.
    EXPECT_THAT(records::ShareApp::subject, StartsWith("vimo [ADA] ["));

    // Switches to the older test, whose trace gives the text some sample lines after the header.
    play("tap Tests\ntap " + viewer->dropdown->options[0]);
    EXPECT_THAT(viewer->textField->text, HasSubstr("timestamp,X,Y\n00:00,0,0.2\n00:50,"));
    play("tap Share");
    // Stops the test when nothing was shared, since the next line reads through lastIntent.
    ASSERT_TRUE(records::lastIntent);
    EXPECT_EQ(records::lastIntent->type, "text/plain");
    const auto& opened = dynamic_cast<engine::ScriptedDevice&>(engine::device()).filesOpened;
    ASSERT_EQ(opened.size(), 1u);
    const std::filesystem::path file = opened.front();
    EXPECT_EQ(file.parent_path(), app.dataFolder() / "shared");
    // The subject holds a date with slashes and colons, so the file name equals it only after
    // safeFileName() has replaced them.
    EXPECT_EQ(file.filename().string(), records::safeFileName(records::ShareApp::subject));
    EXPECT_THAT(file.filename().string(), Not(HasSubstr("/")));
    EXPECT_EQ(engine::readFile(file), records::ShareApp::text);
}

TEST(SharedFileNames, KeepNoFolderOrHiddenPart) {
    // Slashes and colons become underscores, and dots and spaces at either end are dropped.
    // "../../settings.txt" first becomes ".._.._settings.txt" and then loses its two leading dots.
    // Letters of other scripts stay, and an empty subject gets a fixed name.
    const std::pair<const char*, const char*> cases[]{
        {"vimo [ADA] [3/2/2026 10:24:05 AM].csv", "vimo [ADA] [3_2_2026 10_24_05 AM].csv"},
        {"../../settings.txt", "_.._settings.txt"},
        {"  .hidden. ", "hidden"},
        {"", "shared.txt"},
        {"vimo [さくら].csv", "vimo [さくら].csv"},
    };
    for (const auto& [subject, name] : cases)
        EXPECT_EQ(records::safeFileName(subject), name) << subject;
    // size() counts bytes, not letters, so the limit of 120 holds for the encoded name.
    EXPECT_LE(records::safeFileName(std::string(200, 'x') + "é").size(), 120u);
}

} // namespace
