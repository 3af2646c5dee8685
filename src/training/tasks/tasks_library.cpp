/*
 * Fills the static tasksQueue for a training, a test or a custom run. The queue gets copies, so
 * playing it leaves the library's records unplayed. A body-part training sorts the matching tasks
 * into pools by difficulty, draws from them by template, mixes the footings and puts the opening
 * title in front. The static builders that read the library go through instance, which must be set
 * before they are called.
 */
#include "training/tasks/tasks_library.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/services/number_text.h"
#include "engine/services/random.h"

namespace training {
namespace {

using core::ManagerScript;
using core::MasterManager;

bool trainsWantedJoint(const TaskVimo& task, const core::BodyPartFlags& wanted) {
    // Stops short of Brain, so choosing Brain alone matches no task and the training is just its
    // opening title.
    for (std::size_t joint = 0; joint < core::indexOf(core::bodyPartsEnum::Brain); ++joint)
        if (task.bodyParts[joint] && wanted[joint])
            return true;
    return false;
}

} // namespace

TasksLibrary::TasksLibrary(const TaskCatalogue& catalogue)
    : tasksLibrary(catalogue.tasks),
      testsLibrary(catalogue.staticTests.begin(), catalogue.staticTests.begin() + difficultyCount) {}

void TasksLibrary::createTrainingQueue(const DifficultyTemplate& levels) {
    const core::BodyPartFlags& selected = MasterManager::selectedBodyParts;
    for (std::size_t part = 0; part < selected.size(); ++part)
        ManagerScript::logcat("selectedBodyParts: {} is {}", part, engine::boolText(selected[part]));
    // With another source the queue stays as it was.
    if (currentQueueSource == trainingQueueSource::chosenBodyParts)
        instance->createRandomTrainingFromBodyParts(selected, levels);
}

void TasksLibrary::addTasks(const std::vector<int>& indices) {
    TaskList queue;
    for (const int index : indices) {
        ManagerScript::logcat("inserting task#: {} to queue", index);
        // A bad index, negative ones included, throws from at(), and tasksQueue keeps its old
        // content because the new list is still local. An index given twice yields two separate
        // records.
        queue.push_back(instance->tasksLibrary.at(index)->copy());
    }
    ManagerScript::logcat("tasksQueue Length: {}", queue.size());
    tasksQueue = std::move(queue);
}

void TasksLibrary::createTestQueue() {
    ManagerScript::logcat("instantiating task");
    const auto level = static_cast<std::size_t>(MasterManager::selectedDifficulty);
    tasksQueue = TaskList{instance->testsLibrary.at(level)->copy()};
    ManagerScript::logcat("instantiated task");
}

void TasksLibrary::createCustomQueue(const TaskList& tasks) {
    TaskList queue;
    for (const TaskPtr& task : tasks) {
        // Null entries are logged and left out, so the queue may be shorter than the list, or
        // empty.
        if (!task) {
            ManagerScript::logcatError("Task is Null0");
            continue;
        }
        queue.push_back(task->copy());
        ManagerScript::logcat("tasksQueue task id {} : {}", task->taskID, task->taskName);
    }
    ManagerScript::logcat("tasksQueue count in createCustomQueue: {}", queue.size());
    tasksQueue = std::move(queue);
}

void TasksLibrary::createRandomTrainingFromBodyParts(const core::BodyPartFlags& wanted,
                                                     const DifficultyTemplate& levels) const {
    TaskList queue = createTasksQueueWithBodyPartsConstrains(wanted, levels);
    // Added after the footings are sorted, so that the title stays first.
    queue.insert(queue.begin(), tasksLibrary.at(0)->copy());
    tasksQueue = std::move(queue);
}

TaskList TasksLibrary::createTasksQueueWithBodyPartsConstrains(const core::BodyPartFlags& wanted,
                                                               const DifficultyTemplate& levels) const {
    const Pools pools = createListsByBodyParts(wanted);
    Pools undrawn;
    TaskList drawn;
    for (const auto level : levels) {
        const auto index = static_cast<std::size_t>(level);
        TaskList& pool = undrawn.at(index);
        // Drawing without putting back avoids repeats until a pool runs out. With two Easy tasks
        // and three Easy levels, both are drawn, then the pool is refilled with new copies and one
        // comes up again as its own record.
        if (pool.empty())
            pool = DeepCopyListArray(pools[index]);
        // No task of this difficulty trains a chosen joint, so the level is dropped and the
        // training gets shorter.
        if (pool.empty())
            continue;
        // Relies on integer() leaving out its upper bound; otherwise pick could be end().
        const auto pick = pool.begin() + engine::random().integer(0, static_cast<int>(pool.size()));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return ResortTasksToBothRightLeftFootings(drawn);
}

// The pools share the library's records; copies are made when a pool is filled for drawing.
TasksLibrary::Pools TasksLibrary::createListsByBodyParts(const core::BodyPartFlags& wanted) const {
    Pools pools;
    for (const TaskPtr& task : tasksLibrary)
        if (trainsWantedJoint(*task, wanted))
            pools.at(static_cast<std::size_t>(task->Difficulty)).push_back(task);
    return pools;
}

TaskList TasksLibrary::ResortTasksToBothRightLeftFootings(const TaskList& list) {
    std::array<TaskList, footingCount> byFooting;
    for (const TaskPtr& task : list)
        byFooting.at(static_cast<std::size_t>(task->footing)).push_back(task);
    TaskList sorted;
    // Takes one task per footing in turn, both, right, left, and passes over a footing that has
    // run out: B1 B2, R1 and L1 L2 become B1 R1 L1 B2 L2. A round adds at least one task while
    // some are left, so the loop ends.
    for (std::size_t round = 0; sorted.size() < list.size(); ++round)
        for (const TaskList& tasks : byFooting)
            if (round < tasks.size())
                sorted.push_back(tasks[round]);
    return sorted;
}

// The entries must not be null, as their names are read directly.
void TasksLibrary::debugPrintTaskList(const TaskList& list) {
    for (std::size_t index = 0; index < list.size(); ++index)
        ManagerScript::logcat("debug task {}: {}", index, list[index]->taskName);
}

} // namespace training
