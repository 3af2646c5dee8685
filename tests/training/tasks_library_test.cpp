/*
 * Checks how tasks are drawn, ordered and copied into a queue, whether the packaged catalogue has
 * enough of them, and how recorded traces are written as text and read back. The draw tests build
 * small libraries of named tasks, so a result can be compared by its names, while pointers show
 * whether a task was copied. `TasksLibrary::tasksQueue` is static, so a test looks at it right
 * after the call that fills it.
 */
#include "support/engine_test.h"
#include "training/menus/preset_launchers.h"
#include "training/menus/protocols.h"
#include "training/tasks/tasks_library.h"

#include <map>
#include <set>

namespace {

using namespace testing;
using training::BasicFunctions;
using training::TaskList;
using training::TaskPtr;
using training::TaskVimo;
using Level = TaskVimo::taskDifficulty;
using Footing = TaskVimo::footingOptions;

class TaskDraws : public testing_support::EngineTest {
protected:
    static TaskPtr task(std::string name, Level level = Level::Easy, Footing footing = Footing::bothFeet) {
        auto made = std::make_shared<TaskVimo>();
        made->taskName = std::move(name);
        made->Difficulty = level;
        made->footing = footing;
        // Each made task trains the left knee, so a draw for that joint takes it in unless the
        // test clears its parts.
        made->bodyParts[core::indexOf(core::bodyPartsEnum::Knee_Left)] = true;
        return made;
    }
    static std::vector<std::string> names(const TaskList& tasks) {
        std::vector<std::string> shown;
        for (const TaskPtr& each : tasks)
            shown.push_back(each->taskName);
        return shown;
    }
    static core::BodyPartFlags only(core::bodyPartsEnum part) {
        // The braces set all flags to false before one is raised.
        core::BodyPartFlags flags{};
        flags[core::indexOf(part)] = true;
        return flags;
    }
};

TEST_F(TaskDraws, APoolIsUsedUpBeforeItIsDrawnFromAgainAndTheBrainAloneDrawsNothing) {
    training::TasksLibrary library;
    library.tasksLibrary = {task("Opening"), task("A"), task("B")};
    // With no body part the opening matches no joint, and `onlyTitle` marks it as no exercise; so
    // it must not turn up among the tasks drawn below.
    library.tasksLibrary[0]->bodyParts = {};
    library.tasksLibrary[0]->onlyTitle = true;

    // Five easy tasks from a pool of two: both are drawn, then both again, then one of them a
    // third time.
    const TaskList drawn = library.createTasksQueueWithBodyPartsConstrains(
        only(core::bodyPartsEnum::Knee_Left), training::DifficultyTemplate(5, Level::Easy));
    const auto seen = names(drawn);
    // Compared a round at a time and without order, because the order within a round is left to
    // chance.
    EXPECT_THAT(std::vector(seen.begin(), seen.begin() + 2), UnorderedElementsAre("A", "B"));
    EXPECT_THAT(std::vector(seen.begin() + 2, seen.begin() + 4), UnorderedElementsAre("A", "B"));
    EXPECT_EQ(seen.size(), 5U);

    // No exercise is drawn for the brain, though two levels are asked for; the queue holds the
    // opening alone.
    library.createRandomTrainingFromBodyParts(only(core::bodyPartsEnum::Brain), {Level::Easy, Level::Medium});
    ASSERT_EQ(training::TasksLibrary::tasksQueue->size(), 1U);
    EXPECT_NE(training::TasksLibrary::tasksQueue->front(), library.tasksLibrary[0]) << "a copy of the opening";
}

TEST_F(TaskDraws, FeetTakeTurnsAndEachKeepsItsOrder) {
    const TaskList list{task("both1"),
                        task("both2"),
                        task("right1", Level::Easy, Footing::rightFoot),
                        task("left1", Level::Easy, Footing::leftFoot),
                        task("left2", Level::Easy, Footing::leftFoot),
                        task("left3", Level::Easy, Footing::leftFoot)};
    // Each round takes one task for both feet, one for the right and one for the left, and passes
    // over a footing that has run out: both1, right1, left1, then both2, left2, then left3.
    EXPECT_THAT(names(training::TasksLibrary::ResortTasksToBothRightLeftFootings(list)),
                ElementsAre("both1", "right1", "left1", "both2", "left2", "left3"));
}

TEST_F(TaskDraws, ACustomListIsCopiedAndAMissingEntryIsSkipped) {
    const TaskList chosen{task("A"), nullptr, task("B")};
    training::TasksLibrary::createCustomQueue(chosen);
    // The null entry leaves no gap: the queue has two tasks, and the skipped one shows only as an
    // error in the log.
    EXPECT_THAT(names(*training::TasksLibrary::tasksQueue), ElementsAre("A", "B"));
    EXPECT_NE(training::TasksLibrary::tasksQueue->front(), chosen.front());
    EXPECT_THAT(log.takeErrors(), ElementsAre(EndsWith("Task is Null0")));
}

/// What a physiotherapist may rely on in the packaged catalogue.
TEST_F(TaskDraws, TheCatalogueHasEnoughVariedTasksForEveryJointAndTemplate) {
    const auto catalogue = training::TaskCatalogue::load();
    // Skips the first entry, which is the title-only opening, as the next line confirms.
    const TaskList exercises(catalogue.tasks.begin() + 1, catalogue.tasks.end());
    EXPECT_TRUE(catalogue.tasks.front()->onlyTitle);
    EXPECT_GE(exercises.size(), 36U);
    EXPECT_EQ(catalogue.staticTests.size(), 9U);
    EXPECT_EQ(catalogue.dynamicTests.size(), 9U);

    // Sets drop duplicates, so comparing their sizes further down shows whether a value occurs
    // twice or is missing.
    std::set<TaskVimo::circleMode> modes;
    std::set<std::string> names;
    std::set<int> frames;
    bool chair = false, twoBoards = false;
    for (const TaskPtr& each : exercises) {
        EXPECT_THAT(each->taskID, AllOf(Ne(0), Ne(-1), Ne(10))) << each->taskName;
        EXPECT_LT(each->time, 60) << each->taskName;
        EXPECT_TRUE(each->GetAudioClip(0).exists()) << each->taskName;
        modes.insert(each->circleModesProbabiltyOne.begin(), each->circleModesProbabiltyOne.end());
        names.insert(each->taskName);
        frames.insert(each->frameNum);
        chair |= each->usingChair;
        twoBoards |= each->usingSecondVimo;
    }
    // Every circle mode has to be used by at least one exercise, so a newly added mode fails here
    // until a task has it.
    EXPECT_EQ(modes.size(), training::circleModeNames.size());
    // Equal sizes mean that no two exercises share a name.
    EXPECT_EQ(names.size(), exercises.size());
    EXPECT_EQ(frames.size(), exercises.size()) << "each has its own posture";
    EXPECT_TRUE(chair && twoBoards);

    const training::TasksLibrary library(catalogue);
    // Counts the tasks that a template wants from each level and compares this with the pool of
    // that level. Easy, Easy, Medium needs two tasks in the easy pool and one in the medium pool;
    // with fewer, a draw would have to repeat a task.
    const auto drawsNoneTwice = [&](const core::BodyPartFlags& wanted, const training::DifficultyTemplate& levels) {
        const auto pools = library.createListsByBodyParts(wanted);
        std::map<Level, std::size_t> needed;
        for (const Level level : levels)
            ++needed[level];
        return std::ranges::all_of(needed, [&](const auto& entry) {
            // The pools are indexed by the numeric value of the difficulty.
            return pools[static_cast<std::size_t>(entry.first)].size() >= entry.second;
        });
    };
    // Takes each joint by itself, since a user may choose just one and every template must still
    // be filled from it.
    for (std::size_t joint = 0; joint < core::indexOf(core::bodyPartsEnum::Brain); ++joint) {
        core::BodyPartFlags wanted{};
        wanted[joint] = true;
        for (const auto& levels : catalogue.templates)
            EXPECT_TRUE(drawsNoneTwice(wanted, levels)) << training::bodyPartNames[joint];
    }
    for (const auto& area : training::loadProtocols(catalogue))
        EXPECT_GE(area.size(), 2U);
    const auto presets = training::StartTrainingByDifficultyArrayTimePresetsBtn::loadPresets();
    EXPECT_EQ(presets.size(), 9U);
    core::BodyPartFlags wholeBody;
    wholeBody.fill(true);
    for (const auto& preset : presets)
        EXPECT_TRUE(drawsNoneTwice(wholeBody, preset.difficultyTemplate)) << preset.duration << " s";
}

class TraceText : public testing_support::EngineTest {};

TEST_F(TraceText, KeepsItsStoredFormToTheLetter) {
    // The time is written as seconds, a colon and milliseconds padded to two digits: 0.5 gives
    // 00:500, 1.05 gives 01:50 and 0.005 gives 00:05. The part after the colon is thus a count,
    // not a decimal fraction. Coordinates keep up to seven significant digits and turn to an
    // exponent when very small.
    const std::vector<std::pair<training::xyTimeStamp, std::string>> samples{
        {{0.5f, 0.5f, -0.25f}, "00:500,0.5,-0.25|"},
        {{1.05f, 0, 1}, "01:50,0,1|"},
        {{0.005f, 0, 0}, "00:05,0,0|"},
        {{61.5f, 0, 0}, "01:500,0,0|"}, // Whole minutes are not written.
        {{2, -0.5026628375f, 3.1503779609920457E-05f}, "02:00,-0.5026628,3.150378E-05|"},
        {{3, -0.00065978639759123325f, 8.8772452500052168E-08f}, "03:00,-0.0006597864,8.877245E-08|"},
    };
    for (const auto& [sample, text] : samples)
        EXPECT_EQ(BasicFunctions::xyTimesToString({sample}), text);
    EXPECT_EQ(BasicFunctions::xyTimesToString({}), "");
}

TEST_F(TraceText, ReadsEveryJumpsthRecordAndSkipsWhatDoesNotParse) {
    const std::string text = "00:500,0.5,-0.25|01:50,0,1|";
    // With `true` a point is made of the time and the first coordinate, with `false` of the time
    // and the second. "01:50" reads as 1 + 50/1000 = 1.05 seconds.
    EXPECT_THAT(BasicFunctions::xyTimesStringToVector2(text, true, 1),
                ElementsAre(engine::Vec2(0.5f, 0.5f), engine::Vec2(1.05f, 0)));
    // A step of 2 takes the first record and passes over the second.
    EXPECT_THAT(BasicFunctions::xyTimesStringToVector2(text, false, 2), ElementsAre(engine::Vec2(0.5f, -0.25f)));
    EXPECT_THAT(BasicFunctions::xyTimesToVector2({{0.5f, 0.5f, -0.25f}, {1.05f, 0, 1}}, true, 1),
                ElementsAre(engine::Vec2(0.5f, 0.5f)))
        << "the list reader leaves out the last sample";

    // NaN, infinity and 1e39, which is beyond a float's largest value of about 3.4e38, each spoil
    // their record, even in the coordinate that is not asked for. The last piece has no fields at
    // all.
    const std::string damaged = "00:500,NaN,0|00:600,0,Infinity|00:700,1e39,0|00:800,0,0.25|x|";
    EXPECT_THAT(BasicFunctions::xyTimesStringToVector2(damaged, false, 1), ElementsAre(engine::Vec2(0.8f, 0.25f)));
    // Four records are skipped but only three errors are logged.
    EXPECT_THAT(log.takeErrors(), SizeIs(3));
}

} // namespace
