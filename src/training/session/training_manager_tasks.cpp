/*
 * Carries a task from its slide in to the move to the next one. The steps seldom call each other
 * directly: the end of an animation comes back with a tag, and pauses go through after(). A scored
 * task goes through voice, countdown, clock, slide out and praise; a title-only one is shown for
 * its time and then leaves. The steps look up currentTask() afresh, so currentTaskNum may move on
 * only in nextTask, once the record is complete.
 */
#include "training/session/training_manager.h"

#include "core/log/manager_script.h"
#include "engine/services/random.h"
#include "training/tasks/tasks_history_queue.h"

// The steps of one task, in the order they happen.
namespace training {

using core::ManagerScript;
using core::MasterManager;

void TrainingManager::insertCurrentTask() {
    const TaskPtr task = currentTask();
    // No current task, as with an empty queue, leads straight to the results.
    if (!task)
        return congratsSave(true);
    task->exitedBoundery = 0;
    taskManager->insertTask(task);
}

void TrainingManager::insertAnimationDone(std::string_view tag) {
    // The steps below dereference the current task, so a slide that ends without one is dropped
    // here.
    if (!currentTask())
        return;
    if (tag == tags::task) {
        onTaskArrived();
    } else if (tag == tags::timer) {
        controler->resetOffset();
        startClock();
    } else if (tag == tags::wellDoneTitle) {
        after(wellDonePause, &TrainingManager::nextTask);
    } else if (tag == tags::training) {
        controler->resetOffset();
    }
}

void TrainingManager::onTaskArrived() {
    const TaskPtr task = currentTask();
    const engine::AudioClip voice = soundsLibrary->GetTaskAudioClip(*task);
    // Lets outAnimationDone accept one departure for this arrival.
    taskArrived_ = true;
    audioSource->playOneShot(voice);
    if (task->onlyTitle) {
        const auto seconds = static_cast<float>(task->time);
        circularTimer->object().setActive(true);
        circularTimer->startTimer(seconds);
        // Removing the title starts its slide out, and outAnimationDone then moves on without a
        // score.
        after(seconds, engine::bind(*taskManager, &TaskManager::removeCurrentTask));
    } else {
        // The clip's length is added so that the countdown does not talk over the instruction.
        after(voice.length() + getReadyPause, &TrainingManager::startGetReady);
    }
}

void TrainingManager::startGetReady() {
    PlayerController::lockBall = false;
    getReady->startGetReady();
    audioSource->playOneShot(soundsLibrary->getAudioClip(SoundsLibrary::getReadyClip));
    // Checked again because this runs after a delay.
    if (const TaskPtr task = currentTask())
        timer->getTimerReady(static_cast<float>(task->time));
}

void TrainingManager::getReadyNumber(int number) {
    constexpr int firstCount = 3;
    audioSource->playOneShot(beep1);
    const TaskPtr task = currentTask();
    // The circle starts on the 3 alone; acting on 2 and 1 as well would draw a new movement in
    // mid-countdown.
    if (number != firstCount || !task)
        return;
    innerCircleControl->circleSmallRad = radiusFor(task->innerCircleSize);
    innerCircleControl->ActivateCircle(randomOptionByTask(*task), task->innerCircleSpeed);
}

float TrainingManager::radiusFor(TaskVimo::circleSize size) const {
    using Size = TaskVimo::circleSize;
    // The circle's size decides, not the task's Difficulty: Small takes hardTestRadius, and what
    // is neither Small nor Medium takes easyTestRadius.
    return size == Size::Small ? hardTestRadius : size == Size::Medium ? medTestRadius : easyTestRadius;
}

// Needs a list with at least one movement. readCircle refuses an empty one, and a title-only task,
// whose list is empty, gets no countdown from onTaskArrived.
TaskVimo::circleMode TrainingManager::randomOptionByTask(const TaskVimo& task) {
    const TaskVimo::circleMode mode = engine::random().pick(task.circleModesProbabiltyOne);
    ManagerScript::logcat("circle mode draw pick: {}", nameOf(mode, circleModeNames));
    return mode;
}

// The clock does not start yet: that waits until insertAnimationDone hears that the timer has slid
// in.
void TrainingManager::getReadyDone() {
    timer->slideTimerIn();
    audioSource->playOneShot(beep2);
    taskManager->removeSubtitles();
    circularTimer->object().setActive(false);
}

void TrainingManager::startClock() {
    using GameType = MasterManager::GameType;
    timer->startTimer(static_cast<float>(currentTask()->time));
    // Skipped time counts as on target, which would inflate a score that is saved.
    SkipBtn->setActive(MasterManager::gameType != GameType::test && MasterManager::gameType != GameType::protocol);
}

void TrainingManager::skipTest() {
    if (!timer->running())
        return;
    // The time left is read before the timer stops.
    ProgressTimer->DeductTime(timer->getCurrentTime());
    timer->stopTimer();
}

// The score is not read here but in wellDone, after the slide out, so the timer must keep it until
// then.
void TrainingManager::timesUp() {
    taskManager->removeCurrentTask();
    timer->slideTimerOut();
    PlayerController::lockBall = true;
    SkipBtn->setActive(false);
    innerCircleControl->stopCircle();
}

void TrainingManager::outAnimationDone(std::string_view tag) {
    // The exchange uses up the arrival, so a second end of the same slide is ignored; otherwise
    // one task could be finished twice and the next one skipped. Other tags leave the flag alone.
    if (tag != tags::task || !std::exchange(taskArrived_, false))
        return;
    if (currentTask()->onlyTitle)
        nextTask();
    else
        wellDone();
}

void TrainingManager::wellDone() {
    currentScore = static_cast<float>(engine::roundHalfEven(timer->getScore()));
    wellDoneManager->wellDone(true, currentScore);
    TaskVimo& task = *currentTask();
    task.taskFinishd = true;
    // The queue and the history share this record, so the score written here is what the mean for
    // the gym and the save work from.
    task.finishedScore = currentScore;
    totalScoreSum += currentScore;
    audioSource->playOneShot(wellDoneAudio);
    BalanceCircle->AnimateOut();
}

void TrainingManager::nextTask() {
    const TaskPtr task = currentTask();
    ManagerScript::logcat("nextTask{}", currentTaskNum);
    ManagerScript::logcat("current task xy: {} samples", task->xyTimes.size());
    wellDoneManager->wellDone(false);
    circularTimer->object().setActive(false);
    // Comes before congratsSave because it puts the date and the trace text into the record that
    // save() passes on.
    TasksHistoryQueue::addTask(task);
    if (!task->onlyTitle)
        ++scoredTasksDone;

    // With four tasks, number 2 still moves on (3 < 4), while number 3 ends the run (4 < 4 fails).
    if (currentTaskNum + 1 < std::ssize(queue())) {
        showBalanceCircle();
        // The step to the next task is inside this log call: without the line the same task would
        // be inserted again.
        ManagerScript::logcat("nextTask: {}", ++currentTaskNum);
        return insertCurrentTask();
    }
    congratsSave(true);
    // congratsSave has set finished_ by now, so save() can go ahead; with no user it goes to the
    // login.
    if (MasterManager::forceUserLogin && !MasterManager::useCloudAuth)
        save();
}

} // namespace training
