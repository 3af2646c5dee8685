#pragma once

#include "training/tasks/task_vimo.h"

namespace training {

/// The tasks finished in the current training, in order, title-only entries too. Lasts for the run.
class TasksHistoryQueue {
public:
    static void Setup();
    static void clearList() { tasksHistory.clear(); }
    static void addTask(const TaskPtr& task);
    /// Gives it today's date and its trace as text, where it has none yet.
    static TaskVimo& fixTaskData(TaskVimo& task);
    /// Throws `std::out_of_range` for an index outside the list.
    static TaskPtr getTask(std::size_t index) { return tasksHistory.at(index); }
    static TaskList& getEntireList() { return tasksHistory; }

private:
    static inline TaskList tasksHistory;
};

} // namespace training
