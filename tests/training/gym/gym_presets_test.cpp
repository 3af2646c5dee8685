/*
 * Checks the workout presets from the packaged data to the final score: the shape of the lists,
 * the choice of one by time and level, the refusal of malformed JSON, and the weighted total. The
 * preset tests resolve task names against a catalogue that the fixture loads, and fill a
 * `GymSessionsPresets` of their own, so none sees another's lists.
 */
#include "engine/services/json.h"
#include "support/engine_test.h"
#include "training/gym/gym_score_manager.h"
#include "training/gym/gym_sessions_presets.h"

#include <fmt/format.h>

namespace {

using testing::HasSubstr;
using training::GymSessionsPresets;
using training::MenuGame;

class GymPresets : public testing_support::EngineTest {
protected:
    training::TaskCatalogue catalogue = training::TaskCatalogue::load();
};

TEST_F(GymPresets, EachPackagedWorkoutTrainsTestsAndEndsOnGolf) {
    GymSessionsPresets presets;
    presets.load(catalogue);
    for (std::size_t level = 0; level < 3; ++level) {
        for (std::size_t length = 0; length < 3; ++length) {
            const auto& sessions = presets.list(level, length);
            SCOPED_TRACE(fmt::format("level {}, length {}", level, length));
            // Stops the test here on a wrong count, because the lines below index entries 0 to 2
            // directly.
            ASSERT_EQ(sessions.size(), 3);
            EXPECT_EQ(sessions[0].gymGame, MenuGame::training);
            EXPECT_FALSE(sessions[0].difficultyTemplate.empty());
            EXPECT_EQ(sessions[1].gymGame, MenuGame::balance);
            EXPECT_FALSE(sessions[1].gymTasksQueue.empty());
            EXPECT_EQ(sessions[2].gymGame, MenuGame::minigolf);
            EXPECT_LE(sessions[2].duration, 0) << "golf lasts to the workout's end";
        }
    }
}

TEST_F(GymPresets, TheChosenTimeAndLevelPickTheirListAndAnythingElseTheFirst) {
    GymSessionsPresets presets;
    presets.load(catalogue);
    const struct {
        int seconds, level;
        const training::GymSessionList* expected;
    } cases[]{
        {480, 1, &presets.gymSessionListMedium8}, {600, 2, &presets.gymSessionListHard10},
        {360, 0, &presets.gymSessionListEasy6},   {420, 1, &presets.gymSessionListEasy6},
        {600, 3, &presets.gymSessionListEasy6},   {480, -1, &presets.gymSessionListEasy6},
    };
    // Addresses are compared, so a list with equal contents but another place does not pass. 420
    // seconds matches no length and falls back on the first list; so do the levels 3 and -1, even
    // though 600 and 480 seconds are valid by themselves.
    for (const auto& [seconds, level, expected] : cases)
        EXPECT_EQ(&presets.pick(seconds, level), expected) << seconds << " s, level " << level;
}

TEST_F(GymPresets, ABrokenListIsRefusedByItsField) {
    const struct {
        const char* sessions;
        const char* problem;
    } cases[]{
        {R"([{"game": "training"}])", "template"},
        {R"([{"game": "balance", "tasks": []}])", "tasks"},
        {R"([{"game": "balance", "tasks": ["NoSuchTask"]}])", "tasks[0]"},
        {R"([{"game": "golf"}, {"game": "training", "template": ["Easy"]}])", "after a golf session"},
        {R"([{"game": "golf", "seconds": -5}])", "seconds"},
        {R"([{"game": "chess"}])", "game"},
        {"[]", "at least one session"},
    };
    for (const auto& [sessions, problem] : cases) {
        // Each case becomes the only list of the file, as in {"Easy": {"6": []}}. The error must
        // therefore point into Easy.6 and not at the levels and lengths left out.
        std::string file = R"({"Easy": {"6": )" + std::string(sessions) + "}}";
        GymSessionsPresets presets;
        try {
            presets.read(engine::Json::parse(file, "presets"), catalogue);
            // Reached only when `read` did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << sessions << " was taken";
        } catch (const engine::JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem)) << sessions;
            EXPECT_THAT(error.what(), HasSubstr("Easy.6")) << sessions;
        }
    }
}

TEST(GymTotal, WeighsEachGamesScore) {
    using training::ScoreClass;
    const struct {
        std::vector<ScoreClass> records;
        float total;
    } cases[]{
        // Golf's 9 of 18 courses count 50, with the weight 18.
        {{{MenuGame::balance, 90, 1}, {MenuGame::training, 80, 1}, {MenuGame::minigolf, 50, 18}}, 53.5f},
        {{{MenuGame::balance, 90, 4}, {MenuGame::training, 60, 4}, {MenuGame::minigolf, 75, 4}}, 75},
        {{{MenuGame::balance, -1, 4}, {MenuGame::training, -1, 4}, {MenuGame::minigolf, -25, 4}}, -9},
        {{}, 0},
    };
    // The total is the weighted mean. In the first case (90*1 + 80*1 + 50*18) / 20 = 53.5.
    // Negative scores go in unclamped: (-1 - 1 - 25) * 4 / 12 = -9. No records at all give 0 and
    // not a division by zero.
    for (const auto& [records, total] : cases)
        EXPECT_FLOAT_EQ(training::GymScoreManager::calculateTotalScore(records), total);
}

} // namespace
