/*
 * Drives the app to write PDF reports, then examines the files with the command line tools qpdf,
 * pdffonts, pdftotext, pdfinfo and pdfimages, which must be installed. The Reports fixture stores
 * tests for a user, opens Stats and reads back the file from the app's data folder. Separate tests
 * without the fixture cover the copying of the fonts, the splitting of tasks into tables, and the
 * titles and authorities. The signed-in user and the game type are static state, so tests set them
 * before they rely on them.
 */
#include "accounts/user.h"
#include "core/navigation/master_manager.h"
#include "core/navigation/vimo_app.h"
#include "engine/services/files.h"
#include "engine/services/locale.h"
#include "engine/services/pdf.h"
#include "engine/services/resources.h"
#include "engine/services/scripted_device.h"
#include "records/reports/intent.h"
#include "records/reports/pdf_export.h"
#include "records/reports/pdf_generater.h"
#include "records/stored_tests.h"
#include "support/journey_test.h"
#include "support/temporary_folder.h"

#include <cstdio>
#include <filesystem>

namespace {

using namespace testing;
using records::PDFGenerater;
using testing_support::StoredTest;
namespace fs = std::filesystem;

/// What a program prints, and whether it ended well.
std::pair<std::string, bool> run(const std::string& command) {
    std::string output;
    // The shell sends the error output into the same pipe, so a failed check can show the tool's
    // own words.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {"cannot run " + command, false};
    char block[4096];
    while (const std::size_t count = std::fread(block, 1, sizeof block, pipe))
        output.append(block, count);
    // Zero means that the command exited normally with status 0. If the shell cannot find the
    // program it exits with 127, which counts as a failure here too.
    return {output, ::pclose(pipe) == 0};
}

std::size_t countOf(const std::string& text, const std::string& part) {
    // The search resumes one character after each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The Stats screen of a signed-in user, and the report it writes.
class Reports : public testing_support::JourneyTest {
public:
    /// A window much smaller than the screen, which the pictures must not follow.
    Reports() : JourneyTest({.size = {640, 360}}) {}

protected:
    void open(std::string_view name, const std::vector<StoredTest>& tests) {
        testing_support::signInWithTests(name, tests);
        play("open Stats\nwait 0.5");
    }
    std::string report() const { return (app.dataFolder() / "vimo_stats.pdf").string(); }
    /// Checks the file's structure and fonts, and returns its text.
    std::string checkedText() const {
        // qpdf exits with 0 only if it has neither errors nor warnings, so a warning fails the
        // check as well.
        const auto [check, sound] = run("qpdf --check '" + report() + "'");
        EXPECT_TRUE(sound) << check;
        const auto [fonts, listed] = run("pdffonts '" + report() + "'");
        EXPECT_TRUE(listed) << fonts;
        // Two lines of headings, then one a font: each embedded with its Unicode map, and none of the standard ones.
        for (std::size_t line = 2, start = 0; (start = fonts.find('\n', start) + 1) < fonts.size(); ++line) {
            // The start is moved past a newline before each pass, so the first pass sees the
            // second line, the dashes under the headings. The loop ends when the newline found is
            // the last character of the output.
            const std::string font = fonts.substr(start, fonts.find('\n', start) - start);
            if (line > 2 && !font.empty()) {
                // The three words are the columns for embedded, subset and Unicode map. Whether a
                // font is a subset does not matter.
                EXPECT_THAT(font, ContainsRegex(std::string("CID TrueType +") + engine::PdfWriter::fontEncoding +
                                                " +yes +(yes|no) +yes"))
                    << fonts;
            }
        }
        // With the layout kept, the cells of a row stay on one line, which lets a test match
        // neighbouring numbers. The dash sends the text to the output instead of a file.
        return run("pdftotext -layout '" + report() + "' -").first;
    }
    // The cast to a reference throws std::bad_cast if the app runs on another kind of device.
    engine::ScriptedDevice& device() const { return dynamic_cast<engine::ScriptedDevice&>(engine::device()); }
};

TEST_F(Reports, TheOverviewSplitsLongTablesAndCountsEachKind) {
    // One more static test than a table holds. The score 71 marks the static rows and 64 the
    // dynamic one, so they can be told apart in the text.
    std::vector<StoredTest> tests(37, StoredTest{.level = 1, .score = 71});
    tests.push_back({.dynamic = true, .level = 2, .score = 64});
    open("Ada", tests);
    play("tap Export all tests");

    const std::string text = checkedText();
    EXPECT_THAT(text, AllOf(HasSubstr("ADA's test report"), HasSubstr("Static tests"), HasSubstr("Dynamic tests")));
    // The numbers of static and dynamic tests, side by side with only spaces between them.
    EXPECT_THAT(text, ContainsRegex("37 +1"));
    // The static tests take a table of 36 and one of 1, the dynamic one a table of its own.
    EXPECT_EQ(countOf(text, "Date and time"), 3u);
    // Once for each static row, so no row is lost or repeated where the table is split. It also
    // means that 71 may not turn up elsewhere in the report.
    EXPECT_EQ(countOf(text, "71"), 37u);
    EXPECT_THAT(run("pdfinfo '" + report() + "'").first, ContainsRegex("Pages: +4"));
    EXPECT_THAT(device().filesOpened, ElementsAre(report()));
    // An assertion that ends the test, because the lines below dereference the intent.
    ASSERT_TRUE(records::lastIntent);
    EXPECT_EQ(records::lastIntent->authority, "com.vimo.fileproviderPro");
    EXPECT_EQ(records::lastIntent->action, records::Intent::ACTION_VIEW);
    EXPECT_EQ(records::lastIntent->flags, records::Intent::FLAG_GRANT_READ_URI_PERMISSION);
}

TEST_F(Reports, NamesInCyrillicAndJapaneseAreKeptAsText) {
    for (const std::string name : {"Женя", "さくら"}) {
        // Signs out the user of the round before, so that each name starts from nobody.
        accounts::SignedInUser::currentUser.reset();
        open(name, {{.score = 80}});
        play("tap StaticEasy\nwait 0.5\ntap Export PDF");
        // The locale's own upper case is needed beyond ASCII: "Женя" becomes "ЖЕНЯ", while "さくら"
        // has no case and stays as it is.
        const std::string title = engine::locale().upper(name) + "'s test report";
        // The stored score of 80 appears as a percentage. For the pictures below, 1590 by 300 is
        // three times 530 by 100, 600 is three times 200, and 216 pixels an inch is three times
        // the 72 points of a PDF inch.
        EXPECT_THAT(checkedText(), AllOf(HasSubstr(title), HasSubstr("Total score"), HasSubstr("80%")));
        // The graph and the route, at three times the pixels of the cuts, whatever the window's size.
        EXPECT_THAT(run("pdfimages -list '" + report() + "'").first,
                    AllOf(ContainsRegex("image +1590 +300 .* jpeg .* 216 +216"),
                          ContainsRegex("image +600 +600 .* jpeg .* 216 +216")));
    }
}

TEST_F(Reports, AReportThatCannotBeWrittenSaysSoKeepsTheOldOneAndOpensNothing) {
    open("Ada", {{.score = 80}});
    // A damaged font of the right size, which the copy takes to be whole.
    const fs::path font = app.dataFolder() / "RomanCyrillic_Std.ttf";
    // The write returns an error, so false means success. The size is read while the whole font is
    // still there, which gives the damaged file the same length.
    ASSERT_FALSE(engine::writeFileAtomically(font, std::string(fs::file_size(font), 'x')));
    ASSERT_FALSE(engine::writeFileAtomically(report(), "the last report"));
    play("tap Export all tests");
    // Taking the errors is part of the check: a line left in the log would fail the test when the
    // log is destroyed.
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("Cannot read the font")));
    EXPECT_TRUE(app.shows("The report could not be written"));
    // The old text must survive, so a failed report may not empty or replace the file on its way.
    EXPECT_EQ(engine::readFile(report()), "the last report");

    // With the damaged font gone, the second export has to get past the fonts, since the error
    // expected next comes from writing the report.
    fs::remove(font);
    fs::remove(report());
    fs::create_directories(report()); // Nothing can take the place of a folder.
    play("wait 4\ntap Export all tests");
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("Cannot write the report")));
    // Covers both attempts, as the list of opened files is not cleared in between.
    EXPECT_THAT(device().filesOpened, IsEmpty());
}

TEST(ReportFonts, ACopyCutShortIsFinishedNextTime) {
    // Declared before the session, so the folder outlives the app that works in it.
    const testing_support::TemporaryFolder data;
    // A copy that stopped half way through the last font, whose presence once meant that all were there.
    ASSERT_FALSE(engine::writeFileAtomically(data.path() / PDFGenerater::fontFiles.back(), "half a font"));
    drive::Session app({.dataFolder = data.path()});
    // Leaves a frame for each font and two more, both after the start and after Stats opens.
    app.runFrames(2 + static_cast<int>(PDFGenerater::fontFiles.size()));
    drive::runCommand(app, "open Stats");
    app.runFrames(2 + static_cast<int>(PDFGenerater::fontFiles.size()));
    for (const char* name : PDFGenerater::fontFiles)
        EXPECT_EQ(engine::readFile(data.path() / name), engine::resources().read(std::string("fonts/") + name)) << name;
}

TEST(ReportTables, HoldThirtySixTasksEachAndAScoreUnderItsLevel) {
    drive::Session app;
    for (const std::size_t count : {0, 36, 37, 80}) {
        training::TaskList tasks;
        // Scores rise with the index and levels run 0, 1, 2, 3, 0 and so on, so each fourth task
        // is one without a level.
        for (std::size_t i = 0; i < count; ++i) {
            auto& task = *tasks.emplace_back(std::make_shared<training::TaskVimo>());
            task.level = static_cast<int>(i % 4); // 3 is no level: its row has no score.
            task.finishedScore = static_cast<float>(i);
        }
        std::vector<std::size_t> rows;
        std::size_t scores = 0;
        for (const records::ReportTable& table : PDFGenerater::tasksListTopdfTableList(tasks)) {
            rows.push_back(table.rows.size());
            // The first row of each table is its heading, so a split table repeats it.
            EXPECT_EQ(table.rows.front().front().text, "Date and time");
            for (std::size_t row = 1; row < table.rows.size(); ++row)
                for (std::size_t column = 1; column < table.columns; ++column)
                    scores += !table.rows[row][column].text.empty();
        }
        // The sizes include the heading: 80 tasks are 36, 36 and 8, which gives 37, 37 and 9 rows.
        // No tasks give no table, not an empty one.
        const std::map<std::size_t, std::vector<std::size_t>> expected{
            {0, {}}, {36, {37}}, {37, {37, 2}}, {80, {37, 37, 9}}};
        EXPECT_EQ(rows, expected.at(count)) << count;
        // Counted over the cells right of the date. Of 37 tasks, 9 have level 3 (3, 7, up to 35),
        // which leaves 28 scores; a score in two columns would make the sum too high.
        EXPECT_EQ(scores, count - count / 4) << count;
    }
}

TEST(ReportTitles, NameTheUserAndTheKind) {
    using core::MasterManager;
    const struct {
        std::optional<std::string> user;
        MasterManager::GameType type{};
        const char* title = "";
    } cases[]{{std::nullopt, MasterManager::GameType::test, "Test report"},
              {std::nullopt, MasterManager::GameType::protocol, "Training report"},
              {"PILOT", MasterManager::GameType::test, "PILOT's test report"}};
    for (const auto& example : cases) {
        accounts::SignedInUser::currentUser.reset();
        // Without a name the user stays reset, and the title must then begin with the kind alone.
        if (example.user)
            accounts::SignedInUser::currentUser.emplace(*example.user, 1, engine::DateTime());
        MasterManager::gameType = example.type;
        EXPECT_EQ(PDFGenerater().reportTitle(), example.title);
    }
    // The ending is not always the app's own name: VIMO_KIDS gives "Fun".
    EXPECT_EQ(records::PDFexport::authorityOf(core::VimoApp::VIMO_HOME), "com.vimo.fileproviderHome");
    EXPECT_EQ(records::PDFexport::authorityOf(core::VimoApp::VIMO_KIDS), "com.vimo.fileproviderFun");
}

} // namespace
