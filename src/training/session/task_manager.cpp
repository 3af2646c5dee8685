/*
 * Fills the task panel and the subtitle from one task, then slides both in. The position text is
 * worked out from the shared queue and the static task number, so both must be current before
 * `insertTask` is called.
 */
#include "training/session/task_manager.h"

#include "core/texts/text.h"
#include "training/tasks/tasks_library.h"

namespace training {
namespace {

const char* hintKey(const TaskVimo& task) {
    const auto staysPut = [](TaskVimo::circleMode mode) { return mode == TaskVimo::circleMode::BeCenter; };
    // Comes first, so a title-only entry asks to listen whatever its circle modes are.
    if (task.onlyTitle)
        return "HintListen";
    // A task without circle modes also counts as staying put, since `all_of` is true for an empty
    // list.
    return std::ranges::all_of(task.circleModesProbabiltyOne, staysPut) ? "HintStayInCircle" : "HintFollowCircle";
}

/// As in "2/6". Title-only entries do not count.
std::string positionText(const TaskList& queue) {
    // The task number must not exceed the queue's size, or this would run past the end.
    const auto before = std::count_if(queue.begin(), queue.begin() + TrainingFlow::currentTaskNum,
                                      [](const TaskPtr& task) { return !task->onlyTitle; });
    const auto total = std::ranges::count(queue, false, &TaskVimo::onlyTitle);
    // Capped for title-only entries at the end: after two real tasks, a closing title shows "2/2"
    // and not "3/2".
    return fmt::format("{}/{}", std::min(before + 1, total), total);
}

} // namespace

void TaskManager::insertTask(const TaskPtr& task) {
    engine::Handle(taskText->object().getInChildren<engine::Text>())->text = core::text(task->instructionKey());
    title->text = core::text(task->titleKey());
    hint->text = core::text(hintKey(*task));
    position->text = positionText(TasksLibrary::tasksQueue.value());
    duration->text = task->onlyTitle ? "" : fmt::format("{} {}", task->time, core::text("Seconds"));
    manAnim->StartAnimation(task);
    object().require<SlideAnimation>().AnimateIn();
    taskText->AnimateIn();
}

} // namespace training
