/*
 * Checks the ways into the training game from a menu: a single test, a protocol, and a list put
 * together in the editor. Each launcher fills the static `TasksLibrary::tasksQueue`, sets the game
 * type in `MasterManager` and changes to the training scene, so the tests trigger a launcher, run
 * frames and then read those three. The editor's fixture also builds the strip of available tasks
 * and the chosen list, which share one thumbnail template.
 */
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "records/dashboard/test_training_dashboard_manager.h"
#include "scenes/kit/buttons.h"
#include "scenes/training/posture_figure.h"
#include "support/engine_test.h"
#include "training/menus/custom_new_training_manager.h"
#include "training/menus/protocols.h"
#include "training/menus/test_launchers.h"

namespace {

using namespace testing;
using core::MasterManager;
using training::CustomNewTrainingManager;
using training::CustomThumb;
using training::TaskList;

class Launchers : public testing_support::EngineTest {
protected:
    Launchers() {
        // An empty training scene lets a launch be seen by the active scene's name without the
        // game running.
        app.scenes.add(core::ScenesStrings::TrainingGame, [](engine::Scene&) {});
        load([](engine::Scene&) {}, "Menu");
        runFrames();
        // The queue is static; one left by an earlier test would spoil the check that an empty
        // protocol creates none.
        training::TasksLibrary::tasksQueue.reset();
    }

    std::string scene() const { return engine::activeScene().name(); }
    // `value()` throws when no launcher has filled the queue, so the test fails there and does not
    // read an empty optional.
    static const TaskList& queue() { return training::TasksLibrary::tasksQueue.value(); }

    const training::TaskCatalogue catalogue = training::TaskCatalogue::load();
};

TEST_F(Launchers, ATestPlaysTheOneOfItsFootingAndTheChosenDifficulty) {
    auto& launcher = create("Tests").add<training::StartTrainingBtn>();
    launcher.testTaskStatic = catalogue.staticTests;
    MasterManager::selectedDifficulty = MasterManager::difficultyEnum::MEDIUM;

    // The footing goes in as a plain integer, so it has to be cast from the enumeration.
    launcher.StartTestStatic(static_cast<int>(training::TaskVimo::footingOptions::leftFoot));
    runFrames();
    EXPECT_EQ(scene(), core::ScenesStrings::TrainingGame);
    EXPECT_EQ(MasterManager::gameType, MasterManager::GameType::test);
    ASSERT_EQ(queue().size(), 1U);
    // Index 7 ties this test to the order of `catalogue.staticTests`: a left-foot test of medium
    // difficulty is expected there. Reordering that list means changing this index.
    EXPECT_EQ(queue().front()->taskName, catalogue.staticTests[7]->taskName);
    EXPECT_EQ(queue().front()->footing, training::TaskVimo::footingOptions::leftFoot);
    EXPECT_NE(queue().front(), catalogue.staticTests[7]) << "the queue plays a copy";
}

TEST_F(Launchers, AnEmptyProtocolStaysOnTheMenuAndAFullOnePlaysCopiesAsAProtocol) {
    // Has to come before the full protocol, while the queue is still unset and the menu still
    // active.
    training::ProtocolStart::StartProtocolListInGO({});
    runFrames();
    EXPECT_EQ(scene(), "Menu");
    EXPECT_FALSE(training::TasksLibrary::tasksQueue);

    auto& button = create("Protocol").add<training::ProtocolBtn>();
    // Tasks 1 and 2 are taken because entry 0 of the catalogue is the title-only opening, not an
    // exercise.
    button.setProtocol({{catalogue.tasks[1], catalogue.tasks[2]}, {"protocolA"}, "Easy"});
    button.StartProtocol();
    runFrames();
    EXPECT_EQ(MasterManager::gameType, MasterManager::GameType::protocol);
    EXPECT_EQ(queue().size(), 2U);
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskLevel, "Easy");
}

/// The editor with its list, a strip of every footing, and a start button.
class TaskEditor : public Launchers {
protected:
    TaskEditor() {
        engine::Object& screen = create("Screen");
        screen.add<engine::Area>().setSize({1280, 720});
        // The strip and the list both build their tiles from this template, so a tap calls
        // `CustomThumb::AddMyself` in either place. In the strip it adds the task, in the list it
        // removes it.
        const engine::Template thumb{"Thumb", [](engine::Object& tile) {
                                         tile.add<engine::Area>().setSize({100, 100});
                                         auto& made = tile.add<CustomThumb>();
                                         made.figure = scenes::postureFigure(tile, {0, 0, 90, 100});
                                         kit::makeButton(tile, engine::bind(made, &CustomThumb::AddMyself));
                                     }};
        engine::Object& list = engine::createArea(screen, "List", {0, 400, 1280, 200});
        editor = &list.add<CustomNewTrainingManager>();
        editor->thumbnailTemplate = thumb;
        editor->soundsLibrary = list.add<training::SoundsLibrary>();
        editor->startBtn = engine::createArea(screen, "Start", {0, 0, 100, 64});
        editor->startBtn->add<engine::Button>();
        editor->refPos = {10, 20, 0};
        editor->timePreview = list.add<training::CustomTrainingTimePreview>();
        editor->timePreview->timeText = engine::createArea(screen, "Time").add<engine::Text>();

        engine::Object& strip = engine::createArea(screen, "Strip", {0, 0, 1280, 200});
        populate = &strip.add<training::PopulateTaskScroll>();
        populate->thumbnailTemplate = thumb;
        populate->tasksLibrary = strip.add<training::TasksLibrary>(catalogue);
        populate->customTrainingManager = *editor;
        // Leaves the left-foot tasks out of the strip, which the first editor test relies on.
        populate->leftleg = false;
        // The strip fills itself during these frames, so its template, library and editor must all
        // be set before them.
        runFrames(2);
    }

    CustomThumb& inStrip(const std::string& name) const {
        for (const auto& thumb : populate->taskThumbs)
            if (thumb->optionalTaskToShow->taskName == name)
                return *thumb;
        // Throwing names the missing task in the failure, where a null result would only crash the
        // caller.
        throw std::runtime_error("no thumbnail of " + name);
    }
    float startOf(std::size_t index) const {
        // The left edge of a tile within the list; `at` throws if there are fewer tiles than
        // expected.
        return editor->taskThumbs.at(index)->object().require<engine::Area>().offsets().min.x;
    }
    bool startable() const { return editor->startBtn->require<engine::Button>().interactable; }

    CustomNewTrainingManager* editor = nullptr;
    training::PopulateTaskScroll* populate = nullptr;
};

TEST_F(TaskEditor, TheStripShowsTheChosenFootingsOnly) {
    for (const auto& thumb : populate->taskThumbs)
        EXPECT_NE(thumb->optionalTaskToShow->footing, training::TaskVimo::footingOptions::leftFoot);
    // Keeps the loop above from passing on an empty strip.
    EXPECT_GT(populate->taskThumbs.size(), 20U);
}

TEST_F(TaskEditor, TappedTasksAddUpAndARemovedOneMakesRoomAndGivesBackItsTime) {
    EXPECT_FALSE(startable());
    editor->StartTrainingProgram();
    runFrames();
    EXPECT_EQ(scene(), "Menu") << "an empty list does not start";

    const std::vector<std::string> picked{"SeatedHold", "HeelToToe", "FigureEight"};
    for (const std::string& name : picked)
        inStrip(name).AddMyself();
    runFrames();
    ASSERT_EQ(editor->tasks.size(), 3U);
    EXPECT_TRUE(startable());
    // Kept from before the removal, because the third tile is expected to end up exactly where the
    // second was.
    const float thirdWasAt = startOf(2), secondWasAt = startOf(1);
    EXPECT_FLOAT_EQ(thirdWasAt - secondWasAt, editor->posJumpDist);

    const training::TaskVimo& second = *editor->tasks[1];
    // A task adds the length of its spoken instruction, its own time and 8 more seconds: an
    // instruction of 4 seconds and a time of 30 would count 42.
    const float secondTakes = second.GetAudioClip(0).length() + static_cast<float>(second.time) + 8;
    const float estimate = editor->timePreview->trainingTimeEstimate;
    // With a missing or empty clip the sum would still come out right without proving that the
    // instruction is counted.
    EXPECT_GT(second.GetAudioClip(0).length(), 1) << "its spoken instruction counts";

    editor->taskThumbs[1]->AddMyself(); // In the list, a tap takes it off.
    runFrames();
    ASSERT_EQ(editor->tasks.size(), 2U);
    EXPECT_EQ(editor->tasks[1]->taskName, "FigureEight");
    EXPECT_FLOAT_EQ(startOf(1), secondWasAt) << "the third moved into the second's place";
    // Comparing the difference leaves out what the other two tasks contribute, so their lengths
    // need not be known here.
    EXPECT_NEAR(estimate - editor->timePreview->trainingTimeEstimate, secondTakes, 0.001);
    // Only the beginning is fixed, since the rest depends on the lengths of the audio clips.
    EXPECT_THAT(editor->timePreview->timeText->text, StartsWith("Workout time: 0"));

    // Held by a shared pointer of its own, because the editor goes away with the menu scene.
    const training::TaskPtr original = editor->tasks.front();
    editor->StartTrainingProgram();
    runFrames();
    EXPECT_EQ(scene(), core::ScenesStrings::TrainingGame);
    EXPECT_EQ(MasterManager::gameType, MasterManager::GameType::custom);
    EXPECT_EQ(records::TestTrainingDashboardManager::chosenTaskType, "OwnList");
    EXPECT_EQ(queue().size(), 2U);
    EXPECT_NE(queue().front(), original) << "the catalogue's own stays unplayed";
}

} // namespace
