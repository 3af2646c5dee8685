/*
 * Keeps the finished tasks in one static list and completes their records on the way in; Setup()
 * empties it, or the entries of an earlier training would count in the next one's mean.
 */
#include "training/tasks/tasks_history_queue.h"

#include "core/log/manager_script.h"
#include "engine/services/clock.h"

namespace training {

using core::ManagerScript;

void TasksHistoryQueue::Setup() {
    clearList();
    ManagerScript::logcat("tasksHistory.count: {}", tasksHistory.size());
}

void TasksHistoryQueue::addTask(const TaskPtr& task) {
    fixTaskData(*task);
    tasksHistory.push_back(task);
    ManagerScript::logcat("new task added tasksHistory.count: {}", tasksHistory.size());
}

TaskVimo& TasksHistoryQueue::fixTaskData(TaskVimo& task) {
    ManagerScript::logcat("fixTaskData count {}", task.xyTimes.size());
    // A year of 1 or less is the unset date. A date or text that is already there is kept, so a
    // second call changes nothing.
    if (task.actionTime.year() <= 1)
        task.actionTime = engine::clock().now();
    if (task.xyTimesString.empty() && !task.xyTimes.empty()) {
        task.xyTimesString = BasicFunctions::xyTimesToString(task.xyTimes);
        ManagerScript::logcat("fixTaskData string: {}", task.xyTimesString);
    }
    return task;
}

} // namespace training
