#pragma once

#include "core/navigation/master_manager.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// Opens the training screen for a new run, whatever became of the last one.
void loadTrainingScreen();
/// The same for copies of these tasks.
void launch(core::MasterManager::GameType type, const TaskList& tasks);

/// Names the run that a button starts, for its dashboard. Without a key, the dashboard goes by the tasks.
struct SetTestTrainingTaskTitles {
    static void setTaskTypeKeyString(std::optional<std::string> key);
    static void setTaskLevelKeyString(std::optional<std::string> key);

    static void set(std::optional<std::string> typeKey, std::optional<std::string> levelKey) {
        setTaskTypeKeyString(std::move(typeKey));
        setTaskLevelKeyString(std::move(levelKey));
    }
    static void clear() { set({}, {}); }
};

} // namespace training
