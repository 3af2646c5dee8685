/*
 * Offers the library's tasks in a set of drop-downs and queues the ones picked. It relies on
 * option i being task i of the library, so that a selected index can stand for the task itself.
 */
#include "training/menus/custom_training_manager.h"

#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "training/menus/launch.h"

#include <algorithm>

namespace training {

void CustomTrainingManager::onStart() {
    const TaskList& library = taskLibrary->tasksLibrary;
    std::vector<std::string> names;
    for (const TaskPtr& task : library)
        names.push_back(core::text(task->titleKey()));
    for (std::size_t i = 0; i < taskSelector.size(); ++i) {
        taskSelector[i]->options = names;
        // Drop-downs past the end of the suggestions get their options but no selection here. A
        // suggestion is found by comparing with the library's entries, and its position there is
        // the option to select.
        if (i < suggestion.size())
            taskSelector[i]->select(static_cast<int>(std::ranges::find(library, suggestion[i]) - library.begin()));
    }
}

void CustomTrainingManager::playTraining() const {
    std::vector<int> indices;
    for (const auto& selector : taskSelector)
        indices.push_back(selector->index());
    core::ManagerScript::logcat("custom taskNums length: {}", indices.size());
    core::MasterManager::gameType = core::MasterManager::GameType::test;
    TasksLibrary::addTasks(indices);
    TasksLibrary::currentQueueSource = TasksLibrary::trainingQueueSource::custom;
    loadTrainingScreen();
}

} // namespace training
