/*
 * Lets panels and clocks reach the active flow and the current task without knowing the
 * controller's class.
 */
#include "training/session/training_flow.h"

#include "engine/scene/scene.h"
#include "training/tasks/tasks_library.h"

namespace training {

TrainingFlow* TrainingFlow::find() {
    const engine::Object* holder = engine::findByTag(tags::flow);
    return holder ? holder->get<TrainingFlow>() : nullptr;
}

TaskPtr TrainingFlow::currentTask() {
    const auto& queue = TasksLibrary::tasksQueue;
    // Null without a queue and once the number has passed its end. The number must not be
    // negative.
    return queue && currentTaskNum < std::ssize(*queue) ? (*queue)[currentTaskNum] : nullptr;
}

} // namespace training
