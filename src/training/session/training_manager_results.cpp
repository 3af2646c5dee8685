/*
 * Ends a run: a gym run is handed to the gym if the gym takes it, and otherwise the results panel
 * comes in, from which the run can be saved. congratsSave(true) sets finished_, without which
 * save() does nothing. Saving with no user leaves for the login scene; a MasterManager::lastScore
 * that is already set then tells congratsSave to keep that total and go on with the save. saved_
 * records a success and stops a second save of the same run.
 */
#include "training/session/training_manager.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "engine/scene/scene.h"
#include "records/database/sql_helper.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/tasks/tasks_history_queue.h"

// How a run ends: the results, the gym and saving.
namespace training {
namespace {

using accounts::LoginHelper;
using core::ManagerScript;
using core::MasterManager;
using GameType = MasterManager::GameType;

// nameOf indexes this by the numeric value of the game type, so the order has to follow that enum.
constexpr std::array gameTypeNames{"training",   "test",      "custom",   "maze",        "golf",    "agrovimo",
                                   "eggbalance", "eggattack", "falldown", "gymTraining", "protocol"};

/// Whole per cent; 0 for no tasks.
float meanOf(float scoreSum, int count) {
    // Halves go to the even neighbour: 80 and 89 sum to 169, and 84.5 becomes 84.
    return count > 0 ? static_cast<float>(engine::roundHalfEven(static_cast<double>(scoreSum) / count)) : 0;
}

// Title-only entries are in the history with a score of 0 and would drag the mean down: 80, 90 and
// one title give 85 here, not 57.
float meanOfHistory() {
    float sum = 0;
    int count = 0;
    for (const TaskPtr& task : TasksHistoryQueue::getEntireList()) {
        if (!task->onlyTitle) {
            sum += task->finishedScore;
            ++count;
        }
    }
    return meanOf(sum, count);
}

// False for an empty queue too, since all_of holds on an empty range.
bool holdsScoredTask(const TaskList& tasks) {
    return !std::ranges::all_of(tasks, &TaskVimo::onlyTitle);
}

} // namespace

void TrainingManager::congratsSave(bool in) {
    if (!in) {
        ManagerScript::logcat("Animate congratsSave out");
        panel(tags::results).AnimateOut();
        return showBalanceCircle();
    }
    finished_ = true;
    if (handOverToGym())
        return;
    // A total that is already set is kept, not worked out again from this manager's own sums.
    const bool backFromLogin = MasterManager::lastScore != noTotalYet;
    if (!backFromLogin)
        MasterManager::lastScore = meanOf(totalScoreSum, scoredTasksDone);
    showResults();
    // Saving has to follow showResults, which sets BtnSave by the kind of game; the other way
    // round, it could bring the button back after a successful save.
    if (backFromLogin && LoginHelper::currentUser) {
        save();
        if (saved_)
            doneSaving();
    }
}

// True means that the gym has taken the run, and congratsSave then stops before it sets a total or
// shows a panel.
bool TrainingManager::handOverToGym() {
    const bool gymRun =
        MasterManager::mainMenuMode == MasterManager::MainMenuMode::GymMode || MasterManager::isAutomaticTraining;
    const GymSession* session = GymSessionsManager::getPreviousGymSession();
    if (!gymRun || !GymSessionsManager::workoutRunning || !session)
        return false;
    GymSessionsManager::setPreviousGymSessionTaskQueue(queue());
    return GymModeFunctions::ifGymThenBackToGymBroker({session->gymGame, meanOfHistory()});
}

void TrainingManager::showResults() {
    const GameType type = MasterManager::gameType;
    ManagerScript::logcat("currentTaskNum: {}", currentTaskNum);
    ManagerScript::logcat("gametype: {}", nameOf(type, gameTypeNames));
    panel(tags::results).AnimateIn();
    ProgressTimer->object().setActive(false);
    BalanceCircle->AnimateOut();
    showDashboard();
    // A queue with nothing but titles gets no save button, in line with save(), which refuses such
    // a queue.
    BtnSave->setActive(type != GameType::custom && type != GameType::training && holdsScoredTask(queue()));
    if (BtnExport)
        BtnExport->setActive(type != GameType::training);
    totalScoreText->text = fmt::format("{}: {}%", core::text("TotalScore"), MasterManager::lastScore);
}

void TrainingManager::showDashboard() {
    const bool isTest = MasterManager::gameType == GameType::test;
    hideShowTestRelatedObjects->hideShowElements(isTest);
    hideShowTrainingRelatedObjects->hideShowElements(!isTest && MasterManager::showEndingScores);
    // With an empty queue there is no current task for the dereference below.
    if (queue().empty())
        return;
    if (isTest)
        testTrainingDashboardManager->ShowSingleTaskData(*currentTask());
    else
        testTrainingDashboardManager->ShowMultipleTaskData(queue(), MasterManager::selectedDifficulty, totalTasksTime,
                                                           MasterManager::lastScore);
}

// Can be called again after a failure: saved_ stays false, so the button and the error stay up for
// another try.
void TrainingManager::save() {
    if (!finished_ || saved_ || !holdsScoredTask(queue()))
        return;
    if (!LoginHelper::currentUser)
        return sendToLogin();
    for (std::size_t index = 0; index < queue().size(); ++index) {
        if (const TaskVimo& task = *queue()[index]; !task.onlyTitle) {
            ManagerScript::logcat("{}. task score: {}", index, task.finishedScore);
            ManagerScript::logcat("task footing: {}", nameOf(task.footing, footingNames));
        }
    }
    saved_ = records::SQLhelper::saveRun(*LoginHelper::currentUser, queue());
    BtnSave->setActive(!saved_);
    saveError->setActive(!saved_);
    if (saved_)
        panel(tags::saved).AnimateIn();
}

void TrainingManager::sendToLogin() {
    MasterManager::currentState = MasterManager::state::SENTTOLOGIN;
    // The scene's name is taken before the change, while this scene is still the active one.
    MasterManager::lastScene = engine::activeScene().name();
    MasterManager::ChangeSceneWithoutCloudPublish(core::ScenesStrings::Login);
}

// Going through congratsSave(false) also brings the balance circle back. finished_ and saved_ keep
// their values, so a later save() returns at once.
void TrainingManager::doneSaving() {
    congratsSave(false);
    panel(tags::saved).AnimateIn();
    Btnstart->setActive(true);
}

void TrainingManager::doneSavingWithoutCongratsSave() {
    BtnSave->setActive(false);
    panel(tags::results).AnimateIn();
}

} // namespace training
