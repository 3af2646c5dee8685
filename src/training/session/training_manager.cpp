/*
 * Starts, resets, replays and leaves a run of the task queue. `onStart` either resumes a finished
 * run after a login or resets and schedules one of three starts by game type. Each start calls
 * `Reset`, prepares the queue and the progress clock as its type needs, and inserts the first task
 * through `openRun`. The queue and the task number are static and shared with the panels and the
 * timer, so they must be in order before a task is inserted.
 */
#include "training/session/training_manager.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "engine/scene/scene.h"
#include "training/tasks/tasks_history_queue.h"

// How a run starts. See also training_manager_tasks.cpp and training_manager_results.cpp.
namespace training {
namespace {

using accounts::LoginHelper;
using core::ManagerScript;
using core::MasterManager;
using GameType = MasterManager::GameType;

engine::Object& tagged(std::string_view tag) {
    return *engine::Handle(engine::findByTag(tag));
}

const char* titleKey(GameType type) {
    return type == GameType::test ? "TestYourself" : type == GameType::protocol ? "Protocols" : "Training";
}

} // namespace

SlideAnimation& TrainingManager::panel(std::string_view tag) {
    return tagged(tag).require<SlideAnimation>();
}

TaskList& TrainingManager::queue() {
    // Throws when there is no queue; `Reset` makes an empty one if needed, and `backToMenu`
    // removes it.
    return TasksLibrary::tasksQueue.value();
}

/// The state alone is not trusted: the queue must be the very one that was played to its end.
bool TrainingManager::comesBackFromLogin() {
    return MasterManager::currentState == MasterManager::state::SENTTOLOGIN &&
           TasksLibrary::tasksQueue == TasksHistoryQueue::getEntireList();
}

void TrainingManager::onStart() {
    const auto& user = LoginHelper::currentUser;
    ManagerScript::logcat("TrainingManager currentuser is {}", user ? user->username : "null");
    controler = tagged(tags::ball).require<PlayerController>();
    innerCircleControl = tagged(tags::circle).require<circleAnimation>();
    audioSource = object().require<engine::AudioSource>();
    titleText->text = core::text(titleKey(MasterManager::gameType));

    // Must be read before the next line, which overwrites the state that it tests.
    const bool backFromLogin = comesBackFromLogin();
    MasterManager::currentState = MasterManager::state::ACTIVE;
    if (backFromLogin) {
        ManagerScript::logcat("back from SENTTOLOGIN");
        for (const auto& button : {SkipBtn, BtnSave, Btnstart})
            button->setActive(false);
        PlayerController::lockBall = true;
        // `Reset` is skipped on this path because it would clear the results still to be saved, so
        // the estimate has to be made here.
        totalTasksTime = estimateSeconds();
        congratsSave(true);
    } else {
        Reset();
        scheduleStart();
    }
    // Comes after the branch because it looks at `saved_`, which `Reset` clears.
    showGameScreen();
}

void TrainingManager::scheduleStart() {
    switch (MasterManager::gameType) {
    case GameType::test:
        ManagerScript::logcat("START test");
        after(slideTaskDelay, &TrainingManager::StartTest);
        break;
    case GameType::custom:
    case GameType::protocol:
    case GameType::gymTraining:
        ManagerScript::logcat(MasterManager::gameType == GameType::gymTraining ? "START custom training"
                                                                               : "START custom");
        after(slideTaskDelay, &TrainingManager::StartCustom);
        break;
    default:
        ManagerScript::logcat("START TRAINING");
        after(slideTaskDelay, &TrainingManager::StartTasksTraining);
    }
}

void TrainingManager::showGameScreen() {
    panel(tags::training).AnimateIn();
    // The rest is for a run that is already stored: its start button and circle go, and the saving
    // is wrapped up.
    if (!saved_)
        return ManagerScript::logcat("showGameScreen()");
    Btnstart->setActive(false);
    BalanceCircle->AnimateOut();
    doneSavingWithoutCongratsSave();
}

void TrainingManager::Reset() {
    ManagerScript::logcat("reset");
    // Comes first, so that a step scheduled by the former run cannot fire into the new one.
    cancelCalls();
    currentTaskNum = scoredTasksDone = 0;
    currentScore = totalScoreSum = 0;
    // Lowered before `timer->Reset()` below, which reports `timesUp` and sends the timer's panel
    // out although no task has ended.
    taskArrived_ = finished_ = saved_ = false;
    PlayerController::lockBall = true;
    SkipBtn->setActive(false);
    saveError->setActive(false);
    timer->Reset();
    alarmButton->setOff();
    TasksHistoryQueue::Setup();
    // Lies outside the 0 to 100 of a task's score, so it cannot be taken for one.
    MasterManager::lastScore = noTotalYet;
    if (!TasksLibrary::tasksQueue) {
        TasksLibrary::tasksQueue.emplace();
        return ManagerScript::logcat("CLEARED TASKS queue");
    }
    ManagerScript::logcat("Reset task traces");
    // The tasks outlive a run and their traces are appended to, so a replay would otherwise add to
    // the old samples.
    for (const TaskPtr& task : queue())
        task->clearResults();
    if (const TaskPtr first = currentTask())
        ManagerScript::logcat("tasksQueue[currentTaskNum].xyTimes {}", first->xyTimes.size());
}

// Plays the same queue again from its first entry. It inserts the task directly and not through
// `openRun`, so the circle is not scheduled to slide in.
void TrainingManager::Replay() {
    ManagerScript::logcat("replay");
    Reset();
    panel(tags::saved).AnimateOut();
    congratsSave(false);
    // A test runs without the overall progress clock, as in `StartTest`.
    if (MasterManager::gameType != GameType::test) {
        setProgresTimerReady();
        playPause(true);
        hideShowTestRelatedObjects->hideShowElements(true);
    }
    insertCurrentTask();
}

void TrainingManager::StartTasksTraining() {
    using Level = MasterManager::difficultyEnum;
    ManagerScript::logcat("StartTasksTraining");
    Reset();
    TasksLibrary::currentQueueSource = TasksLibrary::trainingQueueSource::chosenBodyParts;
    ManagerScript::logcat("starting smartAlgo");
    const Level level = MasterManager::selectedDifficulty;
    // Levels other than hard and medium use the easy template.
    tasksLibrary->createTrainingQueue(level == Level::HARD     ? HardTemplate
                                      : level == Level::MEDIUM ? MedTemplate
                                                               : EasyTemplate);
    ManagerScript::logcat("inserting task: {}", currentTaskNum);
    openRun();
    ManagerScript::logcat("inserted  {}", currentTaskNum);
    // The estimate adds up the queue, so it has to wait until `createTrainingQueue` has run.
    setProgresTimerReady();
    playPause(true);
}

// Plays a queue prepared beforehand, which must exist already: its size is read before `Reset`.
// The reset keeps the tasks and clears only their results.
void TrainingManager::StartCustom() {
    ManagerScript::logcat("tasksQueue count before reset: {}", queue().size());
    Reset();
    ManagerScript::logcat("tasksQueue count after reset: {}", queue().size());
    setProgresTimerReady();
    playPause(true);
    openRun();
}

void TrainingManager::StartTest() {
    ManagerScript::logcat("StartTest");
    Reset();
    openRun();
}

// Must follow `Reset`, whose `cancelCalls` would drop the circle's delayed entry.
void TrainingManager::openRun() {
    if (!queue().empty())
        after(circleEnterDelay, &TrainingManager::showBalanceCircle);
    // Clears the panel for the first task. `taskArrived_` is still false, which marks this
    // departure as ending no task.
    taskManager->removeCurrentTask();
    insertCurrentTask();
}

void TrainingManager::setProgresTimerReady() {
    ManagerScript::logcat("setProgresTimerReady()");
    ProgressTimer->object().setActive(true);
    totalTasksTime = estimateSeconds();
    ProgressTimer->getTimerReady(totalTasksTime);
    ManagerScript::logcat("total Training Seconds: {}", totalTasksTime);
}

// Adds up the queue's expected length. With the default pauses, a single 30-second task with a
// 5-second clip gives 0.3 + 30 + 5 + 0.5 + 2 + 8 = 45.8 seconds; a title-only entry leaves out the
// 30.
float TrainingManager::estimateSeconds() const {
    // Counted once, since the circle enters once per run and not per task.
    float total = circleEnterDelay;
    for (const TaskPtr& task : queue())
        total += static_cast<float>(task->onlyTitle ? 0 : task->time) +
                 soundsLibrary->GetTaskAudioClip(*task).length() + getReadyPause + wellDonePause + TaskAddedTimeForAnim;
    return total;
}

void TrainingManager::backToMenu() {
    // The screen runs for another frame, in which nothing may look for the queue.
    cancelCalls();
    // Lowered before the queue goes, because `queue()` throws from then on.
    taskArrived_ = finished_ = false;
    TasksLibrary::tasksQueue.reset();
    // Ends a pending trip to the login, so that the next start does not take itself for a return
    // from it.
    MasterManager::currentState = MasterManager::state::ACTIVE;
    MasterManager::quitToMainMenu();
}

} // namespace training
