/*
 * These tests play the score tables through real scenes. HighScoresTest registers a scene builder
 * under the name "Scores", opens it, drives it by taps or direct calls, then compares the rows
 * shown with the values in the settings store. The results under test reach a table either through
 * settings such as currentLevel or as an argument to save. PlayFrameTest reuses the same fixture
 * for the pause controls, because both need a started app.
 */
#include "accounts/local/login_helper.h"
#include "engine/scene/scenes.h"
#include "engine/services/time.h"
#include "scenes/games/play_frame.h"
#include "scenes/games/score_tables.h"
#include "support/journey_test.h"

namespace {

using engine::settings;
using testing::Contains;
using testing::ElementsAre;

class HighScoresTest : public testing_support::JourneyTest {
protected:
    HighScoresTest() { startWithKeys(); }

    void show(engine::Scenes::Builder builder) {
        engine::scenes().add("Scores", std::move(builder));
        app.open("Scores");
    }

    static std::vector<std::string> read(const games::TextColumn& column) {
        std::vector<std::string> lines;
        for (const auto& text : column)
            lines.push_back(text->text);
        return lines;
    }
};

TEST_F(HighScoresTest, ATieGoesAboveTheOlderEntryOnceAndTheLastEntryIsLost) {
    const games::Ranking<int> stored{"EggHighScoresLevel", "EggHighScoresName", 5};
    for (int rank = 1; rank <= 5; ++rank)
        stored.store(rank, "old" + std::to_string(rank), 10 - rank);
    // The stored levels are 9, 8, 7, 6 and 5, so a result of 8 ties with old2 at rank 2.
    settings().setInt("currentLevel", 8);
    show(scenes::buildCatchScores);

    play("tap ScoreName\ntype Ada\ntap SaveScore");
    auto& screen = *engine::find<games::EggHighScore>();
    // The tap has already saved the result. This second call must leave the table alone, or Ada
    // would appear twice and push out old4 as well.
    screen.save();

    EXPECT_THAT(read(screen.scoresNameArray), ElementsAre("old1", "Ada", "old2", "old3", "old4"));
    EXPECT_THAT(read(screen.scoresLevelArray), ElementsAre("Level 9", "Level 8", "Level 8", "Level 7", "Level 6"));
    EXPECT_FALSE(settings().contains("EggHighScoresLevel6"));
}

TEST_F(HighScoresTest, WithoutAResultTheTableIsOnlyShown) {
    show([](engine::Scene& scene) { scenes::buildTowerScores(scene, "points", "name", [] {}); });
    EXPECT_THAT(texts(), Contains("<NAME>").Times(5));
    EXPECT_FALSE(app.shows("New high score"));

    // With currentPoints present, reopening the scene offers the result for saving, and as the
    // best value it lands under the key for rank 1.
    settings().setFloat("currentPoints", 12.5f);
    play("open Scores\ntap SaveScore");
    EXPECT_EQ(settings().getFloat("points1"), 12.5f);
}

TEST_F(HighScoresTest, ThePipeTableAsksOnlyAGuestForAName) {
    engine::Handle<games::PipeHighScore> table;
    show([&](engine::Scene& scene) {
        table = scenes::pipeScores(kit::page(scene, "HighScores", {}).body, {0, 0, 440, 168}, 3);
        table->highScorePrefPoints = "points";
        table->highScorePrefName = "name";
    });

    table->save(table->isHighScore(40), 40);
    EXPECT_EQ(engine::time().scale(), 0);
    play("wait 0.1\ntap SaveScore");
    // The tap has already confirmed the dialog. Confirming again must not add a second Guest row,
    // which the three-row check below would reveal.
    table->SaveFromDialog();
    EXPECT_EQ(engine::time().scale(), 1);

    accounts::LoginHelper::currentUser.emplace("ADA", 1, engine::DateTime());
    // This removes the mark left on the guest's row, so that after the next save just the new row
    // is lit.
    table->clearHighLighters();
    table->save(table->isHighScore(30), 30);
    EXPECT_THAT(read(table->scoresNameArray), ElementsAre("Guest", "ADA", ""));
    EXPECT_THAT(read(table->scoresTimeArray), ElementsAre("40", "30", "0"));
    EXPECT_FALSE(table->highLighters[0]->active());
    EXPECT_TRUE(table->highLighters[1]->active());
}

TEST_F(HighScoresTest, AMotionGameScoreMustBeatAnEntryAndMarksItsEquals) {
    engine::Handle<games::HighscoreUI> table;
    show([&](engine::Scene& scene) {
        table = scenes::motionScores(kit::page(scene, "HighScores", {}).body, {0, 0, 440, 168}, 3);
        table->GameName = "Ice";
    });
    // Joins the rows into one string, with a star after a score whose marker, the row's second
    // child, is active.
    const auto after = [&](int score) {
        table->UpdateHighscoreList(score);
        std::string shown;
        for (const auto& row : table->_scoresArray)
            shown += row->child(0).require<engine::Text>().text + (row->child(1).active() ? "* " : " ");
        return shown;
    };

    EXPECT_EQ(after(0), "0 0 0 ");
    EXPECT_EQ(after(5), "5* 0 0 ");
    EXPECT_EQ(after(10), "10* 5 0 ");
    // The second 10 fails to beat the first but beats 5, so it enters at rank 2. Both tens are
    // marked, and the last 0 drops out.
    EXPECT_EQ(after(10), "10* 10* 5 ");
    // 4 beats nothing, and the marks from the previous call are cleared.
    EXPECT_EQ(after(4), "10 10 5 ");
    EXPECT_EQ(settings().getInt("Ice_highscore_$3"), 5);
}

using PlayFrameTest = HighScoresTest;

TEST_F(PlayFrameTest, BackWorksWhilePausedAndRestoresTime) {
    show([](engine::Scene& scene) { scenes::playFrame(scene, {}); });
    app.tap("Pause");
    EXPECT_EQ(engine::time().scale(), 0);
    // The scene change has to complete although the time scale is 0.
    play("tap Back\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
}

} // namespace
