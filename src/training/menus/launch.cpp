/*
 * Sets the shared state for a run and opens the training scene. launch stores the game type and
 * the queue first, because loadTrainingScreen changes the scene as its last step. The title
 * setters pass their keys to the dashboard's static fields.
 */
#include "training/menus/launch.h"

#include "core/log/manager_script.h"
#include "records/dashboard/test_training_dashboard_manager.h"
#include "training/tasks/tasks_library.h"

namespace training {

using core::MasterManager;

void loadTrainingScreen() {
    MasterManager::currentState = MasterManager::state::ACTIVE;
    // StartGymMode raises this flag for a workout; a run started here is not part of one.
    MasterManager::isAutomaticTraining = false;
    MasterManager::changeScene(core::ScenesStrings::TrainingGame);
}

void launch(MasterManager::GameType type, const TaskList& tasks) {
    MasterManager::gameType = type;
    TasksLibrary::createCustomQueue(tasks);
    loadTrainingScreen();
}

void SetTestTrainingTaskTitles::setTaskTypeKeyString(std::optional<std::string> key) {
    records::TestTrainingDashboardManager::chosenTaskType = std::move(key);
}

void SetTestTrainingTaskTitles::setTaskLevelKeyString(std::optional<std::string> key) {
    // Logged before the move, which may leave the key empty.
    core::ManagerScript::logcat("set level key {}", key.value_or(""));
    records::TestTrainingDashboardManager::chosenTaskLevel = std::move(key);
}

} // namespace training
