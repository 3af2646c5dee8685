/*
 * Starts a gym workout from a small start screen and checks the app-wide state that it sets up,
 * then the state that a return to the menu leaves. The fixture loads the screen, reads presets
 * into it from JSON, and lets `startWorkout` trigger the script and wait for the next scene.
 * Sessions, scores, mode flags and the workout's timer are static, so the destructor puts them
 * back for later tests.
 */
#include "core/navigation/master_manager.h"
#include "engine/services/json.h"
#include "support/engine_test.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/gym/start_gym_mode_script.h"

namespace {

using core::MasterManager;
using training::GymSessionsManager;
using training::MenuGame;

// The checks below count on these contents: two sessions, the first with two easy tasks and a
// medium one, the second with one named test.
constexpr const char* sessions =
    R"([{"game": "training", "template": ["Easy", "Easy", "Medium"]}, {"game": "balance", "tasks": ["StaticTestBothEasy"]}])";

class StartGymMode : public testing_support::EngineTest {
protected:
    StartGymMode() {
        // An empty scene is enough, as the start only needs somewhere to go.
        app.scenes.add("GymModeBroker", [](engine::Scene&) {});
        const auto catalogue = training::TaskCatalogue::load();
        load([&catalogue](engine::Scene& scene) {
            engine::Object& logic = scene.create("Start");
            auto& start = logic.add<training::StartGymModeScript>();
            start.tasksLibrary = logic.add<training::TasksLibrary>(catalogue);
            start.sessionsPresets = logic.add<training::GymSessionsPresets>();
            start.timerInterrupt = scene.create("Timer").add<training::GymSessionTimerInterrupt>();
        });
        std::string file;
        // Builds {"Easy": {"6": [...], "8": [...], "10": [...]}, "Medium": ...} with the same
        // sessions under all nine pairs, so the result does not hang on which list is picked. The
        // outermost brace is closed in the call to `parse`.
        for (const char* level : {"Easy", "Medium", "Hard"})
            file += std::string(file.empty() ? "{" : ", ") + '"' + level + R"(": {"6": )" + sessions + R"(, "8": )" +
                    sessions + R"(, "10": )" + sessions + "}";
        // Comes after the load, because `presets()` finds its component in the scene just built.
        presets().read(engine::Json::parse(file + "}", "presets"), catalogue);
    }
    ~StartGymMode() override {
        training::GymSessionTimerInterrupt::currentTimerInstance.reset();
        GymSessionsManager::gymSessionList.reset();
        GymSessionsManager::scores.clear();
        GymSessionsManager::workoutRunning = false;
        MasterManager::beforeReturnToMenu = nullptr;
    }
    training::GymSessionsPresets& presets() { return *engine::find<training::GymSessionsPresets>(); }
    void startWorkout() {
        engine::find<training::StartGymModeScript>()->StartGymMode();
        runFrames(2);
    }
};

TEST_F(StartGymMode, DrawsTheTasksOfItsOwnAndForgetsEarlierScores) {
    GymSessionsManager::scores[MenuGame::balance] = 90; // an earlier user's
    // Lies past the end of the two-session list, whose last index is 1, so an index not reset
    // would show.
    GymSessionsManager::upcomingSessionIndex = 2;
    const training::TaskPtr authored = presets().gymSessionListEasy6[1].gymTasksQueue.front();
    // Copying the list copies its shared pointers, which keeps the tasks alive and comparable
    // after the start screen is gone.
    const training::TaskList library = engine::find<training::TasksLibrary>()->tasksLibrary;
    startWorkout();
    EXPECT_EQ(engine::activeScene().name(), "GymModeBroker");
    EXPECT_TRUE(GymSessionsManager::scores.empty());
    EXPECT_EQ(GymSessionsManager::upcomingSessionIndex, 0);
    EXPECT_EQ(MasterManager::mainMenuMode, MasterManager::MainMenuMode::GymMode);
    EXPECT_TRUE(MasterManager::isAutomaticTraining);
    // The flags are booleans, so `std::identity` serves as the predicate: every body part must be
    // chosen.
    EXPECT_TRUE(std::ranges::all_of(MasterManager::selectedBodyParts, std::identity()));

    const auto& list = *GymSessionsManager::gymSessionList;
    ASSERT_EQ(list.size(), 2);
    using Level = training::TaskVimo::taskDifficulty;
    const training::TaskList& drawn = list[0].gymTasksQueue;
    ASSERT_EQ(drawn.size(), 3);
    // The template Easy, Easy, Medium asks for one medium task in three. Only the count is
    // checked, not its place in the queue.
    EXPECT_EQ(std::ranges::count(drawn, Level::Medium, [](const auto& task) { return task->Difficulty; }), 1);
    // The workout plays copies: what it records reaches neither the presets nor the catalogue.
    const training::TaskPtr& test = list[1].gymTasksQueue.front();
    EXPECT_EQ(test->taskName, "StaticTestBothEasy");
    EXPECT_NE(test, authored);
    // Shared pointers compare by address, so a count of 0 means that the drawn task is another
    // object, even if a library task has the same name.
    for (const training::TaskPtr& task : drawn)
        EXPECT_EQ(std::ranges::count(library, task), 0) << task->taskName;

    const auto workout = training::GymSessionTimerInterrupt::getInstance(training::GymTimerSlot::endingGame);
    ASSERT_TRUE(workout);
    // The list under "6" lasts 6 * 60 = 360 seconds; the tolerance covers the frames run since the
    // start.
    EXPECT_NEAR(workout->getCurrentTime(), 360, 0.1);
}

TEST_F(StartGymMode, AReturnToAMenuEndsTheWorkout) {
    // Registered here alone, since the other test does not go back to the menu.
    app.scenes.add("MainMenu", [](engine::Scene&) {});
    startWorkout();
    MasterManager::quitToMainMenu();
    runFrames(2);
    // The ending timer outlives scene changes, so the return itself has to remove it, or it would
    // go on counting in the menu.
    EXPECT_FALSE(training::GymSessionTimerInterrupt::getInstance(training::GymTimerSlot::endingGame));
    EXPECT_FALSE(MasterManager::isAutomaticTraining);
    EXPECT_FALSE(GymSessionsManager::workoutRunning);
    EXPECT_EQ(MasterManager::mainMenuMode, MasterManager::MainMenuMode::vimoWorld);
}

} // namespace
