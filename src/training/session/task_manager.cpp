#include "training/session/task_manager.h"

#include "core/texts/text.h"

namespace training {
namespace {

const char* hintKey(const TaskVimo& task) {
    const auto staysPut = [](TaskVimo::circleMode mode) { return mode == TaskVimo::circleMode::BeCenter; };
    if (task.onlyTitle)
        return "HintListen";
    return std::ranges::all_of(task.circleModesProbabiltyOne, staysPut) ? "HintStayInCircle" : "HintFollowCircle";
}

} // namespace

void TaskManager::insertTask(const TaskPtr& task) {
    engine::Handle(taskText->object().getInChildren<engine::Text>())->text = core::text(task->instructionKey());
    title->text = core::text(task->titleKey());
    hint->text = core::text(hintKey(*task));
    manAnim->StartAnimation(task);
    object().require<SlideAnimation>().AnimateIn();
    taskText->AnimateIn();
}

} // namespace training
