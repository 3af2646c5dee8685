/*
 * Builds the catalogue from two JSON files, checking values as it reads and reporting a bad one
 * through fail() on the field at fault. Exercises and tests go through the same readTask, which
 * adds the figure and, for a scored task, the circle. Exercises keep the file's order, while tests
 * are placed by footing and difficulty. Lookups by name then hand out the catalogue's own shared
 * records, so whoever plays one has to copy it first.
 */
#include "training/tasks/task_catalogue.h"

#include "engine/services/json.h"
#include "training/figure/posture.h"

#include <fmt/format.h>

#include <algorithm>

namespace training {
namespace {

using engine::Json;

constexpr int longestTask = 59; ///< Seconds: the trace text starts again after a minute.
// The order gives the index that TaskVimo::GetAudioClip takes, and the first language is its
// fallback.
constexpr std::array voiceLanguages{"en", "fr", "jp"};

template <class Enum, std::size_t Count>
Enum readNamed(const Json& field, const std::array<const char*, Count>& names) {
    // The position of the name becomes the value, so the names must stand in the enum's order:
    // "Medium" is at 1 in difficultyNames and gives taskDifficulty::Medium. The match is exact,
    // including case.
    const auto match = std::ranges::find(names, field.text());
    if (match == names.end())
        field.fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<Enum>(match - names.begin());
}

void readCircle(const Json& entry, TaskVimo& task) {
    task.innerCircleSize = readNamed<TaskVimo::circleSize>(entry["circle"], circleSizeNames);
    // A missing speed reads as 0, which keeps the circle's own speed.
    task.innerCircleSpeed = entry["speed"].number(0);
    for (const Json& mode : entry["modes"].items())
        task.circleModesProbabiltyOne.push_back(readNamed<TaskVimo::circleMode>(mode, circleModeNames));
    // randomOptionByTask draws from this list and needs something to pick.
    if (task.circleModesProbabiltyOne.empty())
        entry["modes"].fail("expected at least one movement");
}

void readFigure(const Json& entry, TaskVimo& task) {
    const auto frame = PostureReel::get().firstFrameOf(entry["posture"].text());
    if (!frame)
        entry["posture"].fail("no posture has this name");
    task.frameNum = *frame;
    // One full round of the reel, turned from frames into the units of framesAmount.
    task.framesAmount = PostureReel::framesPerRound / PostureReel::framesPerAmount;
    task.usingSecondVimo = entry["secondBoard"].flag(false);
    task.usingChair = entry["chair"].flag(false);
}

TaskPtr readTask(const Json& entry) {
    auto task = std::make_shared<TaskVimo>();
    task->taskName = entry["name"].text();
    // Falls back on the name, so the name has to be read first.
    task->DescriptionKey = entry["description"].text(task->taskName);
    task->time = entry["seconds"].integer();
    if (task->time < 1 || task->time > longestTask)
        entry["seconds"].fail(fmt::format("expected 1 to {}", longestTask));
    // Uses instructionKey(), so DescriptionKey must be set by now. A clip is listed for a language
    // even if its sound does not exist; GetAudioClip deals with that.
    for (const char* language : voiceLanguages)
        task->audio.emplace_back(fmt::format("voice/{}/{}", language, task->instructionKey()));
    readFigure(entry, *task);
    task->onlyTitle = entry["onlyTitle"].flag(false);
    // A title needs no difficulty, footing or circle in the file; those members keep their
    // defaults, and its body parts stay unset.
    if (task->onlyTitle)
        return task;

    task->Difficulty = readNamed<TaskVimo::taskDifficulty>(entry["difficulty"], difficultyNames);
    task->footing = readNamed<TaskVimo::footingOptions>(entry["footing"], footingNames);
    for (const Json& part : entry["trains"].itemsOrNone())
        task->bodyParts[readNamed<std::size_t>(part, bodyPartNames)] = true;
    readCircle(entry, *task);
    return task;
}

TaskList readExercises(const Json& list) {
    TaskList tasks;
    for (const Json& entry : list.items()) {
        const int id = entry["id"].integer();
        const bool reserved =
            id == TaskVimo::staticTestId || id == TaskVimo::dynamicTestId || id == TaskVimo::workoutTimeId;
        // The new task is not in the list yet, so its id is compared with earlier entries only.
        // Besides repeats, this refuses 0, -1 and 10.
        if (reserved || std::ranges::count(tasks, id, &TaskVimo::taskID) > 0)
            entry["id"].fail("this id is taken");
        tasks.push_back(readTask(entry));
        tasks.back()->taskID = id;
    }
    // Training queues open with a copy of the first entry, so there must be one.
    if (tasks.empty())
        list.fail("expected at least the opening entry");
    return tasks;
}

TaskList readTests(const Json& list, int id) {
    // Starts as nine null slots, so that a missing combination can be seen after the loop.
    TaskList tests(footingCount * difficultyCount);
    for (const Json& entry : list.items()) {
        const TaskPtr test = readTask(entry);
        test->taskID = id;
        // rightFoot (1) with Hard (2) goes to slot 1 x 3 + 2 = 5, wherever it stands in the file.
        // A second test for the same slot replaces the first.
        tests[static_cast<std::size_t>(test->footing) * difficultyCount + static_cast<std::size_t>(test->Difficulty)] =
            test;
    }
    if (std::ranges::count(tests, nullptr) > 0)
        list.fail("expected a test for every footing and difficulty");
    return tests;
}

} // namespace

TaskCatalogue TaskCatalogue::load() {
    const Json exercises = Json::load("tasks/catalogue.json");
    const Json tests = Json::load("tasks/tests.json");
    TaskCatalogue catalogue;
    catalogue.tasks = readExercises(exercises["tasks"]);
    catalogue.staticTests = readTests(tests["static"], TaskVimo::staticTestId);
    catalogue.dynamicTests = readTests(tests["dynamic"], TaskVimo::dynamicTestId);
    // The templates are looked up by difficulty name, so their order in the file does not matter.
    for (std::size_t level = 0; level < difficultyCount; ++level)
        catalogue.templates[level] = readTemplate(exercises["templates"][difficultyNames[level]]);
    return catalogue;
}

// Exercises are searched before static and dynamic tests, so the first match in that order wins if
// a name occurs twice.
TaskPtr TaskCatalogue::find(std::string_view name) const {
    for (const TaskList* list : {&tasks, &staticTests, &dynamicTests})
        if (const auto match = std::ranges::find(*list, name, &TaskVimo::taskName); match != list->end())
            return *match;
    return nullptr;
}

TaskList TaskCatalogue::named(const Json& names) const {
    TaskList list;
    for (const Json& name : names.items()) {
        list.push_back(find(name.text()));
        // An unknown name has just put a null in the list; failing here keeps it from reaching the
        // caller.
        if (!list.back())
            name.fail("no task has this name");
    }
    return list;
}

DifficultyTemplate readTemplate(const Json& list) {
    DifficultyTemplate levels;
    // Order and repeats are kept, since one entry stands for one draw.
    for (const Json& level : list.items())
        levels.push_back(readNamed<TaskVimo::taskDifficulty>(level, difficultyNames));
    return levels;
}

} // namespace training
