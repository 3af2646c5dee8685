#pragma once

#include "engine/scene/component.h"
#include "training/tasks/task_catalogue.h"

#include <optional>

namespace training {

/// A scene's tasks, and the ways to fill the queue that the training screen plays.
class TasksLibrary : public engine::Component {
public:
    enum class trainingQueueSource { shuffle, chosenBodyParts, custom };
    using Pools = std::array<TaskList, difficultyCount>;

    static inline engine::Handle<TasksLibrary> instance;
    /// Outlives scenes; none again once the training screen has been left for the menu.
    static inline std::optional<TaskList> tasksQueue;
    static inline trainingQueueSource currentQueueSource = trainingQueueSource::shuffle;

    TaskList tasksLibrary; ///< The first opens every body-part training.
    TaskList testsLibrary; ///< By difficulty.

    TasksLibrary() = default;
    /// With the catalogue's exercises, and its static tests on both feet.
    explicit TasksLibrary(const TaskCatalogue& catalogue);

    /// Draws a training for the selected body parts, if those are the queue's source.
    static void createTrainingQueue(const DifficultyTemplate& levels);
    /// These queue copies, so the originals stay unplayed.
    static void addTasks(const std::vector<int>& indices);
    static void createTestQueue();
    static void createCustomQueue(const TaskList& tasks);

    /// Queues the opening entry and a draw.
    void createRandomTrainingFromBodyParts(const core::BodyPartFlags& wanted, const DifficultyTemplate& levels) const;
    /// One of the library's own tasks for each level, none twice before its pool is used up, with the feet taking
    /// turns.
    TaskList createTasksQueueWithBodyPartsConstrains(const core::BodyPartFlags& wanted,
                                                     const DifficultyTemplate& levels) const;
    /// The tasks that train a wanted joint. The brain is no joint.
    Pools createListsByBodyParts(const core::BodyPartFlags& wanted) const;

    static TaskList DeepCopyListArray(const TaskList& list) { return list; }
    /// Both feet, right, left, and round again; each footing keeps its order.
    static TaskList ResortTasksToBothRightLeftFootings(const TaskList& list);
    static void debugPrintTaskList(const TaskList& list);

    void onStart() override { instance = this; }
};

} // namespace training
