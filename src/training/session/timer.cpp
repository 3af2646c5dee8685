/*
 * Counts a task down in fixed steps and scores it by the share of time on target. `startTimer`
 * zeroes the counts; each step then derives the time left and, while `PlayerBoundry::onTarget` is
 * false, the time outside. At zero, `stopTimer` tells the flow. `saveXYdata` stamps trace samples
 * from the same step count.
 */
#include "training/session/timer.h"

#include "engine/services/number_text.h"
#include "engine/services/time.h"
#include "training/session/player_boundry.h"
#include "training/session/slide_animation.h"

namespace training {
namespace {

constexpr float fullScore = 100;

float secondsOf(int steps) {
    // The step rate is rounded to a whole number to shed float error: with a step of 0.02 it is
    // 50, and 25 steps are exactly 0.5 seconds.
    return static_cast<float>(steps) / std::round(1 / engine::Time::step);
}

} // namespace

void Timer::getTimerReady(float time) {
    slider->fillAmount = 1;
    text->text = engine::fixedText(time, 0);
}

void Timer::startTimer(float time) {
    startingTime = currentTime = time;
    timeOutsideCircle = 0;
    steps_ = stepsOutside_ = 0;
    getTimerReady(time);
    timerOn = true;
}

void Timer::stopTimer() {
    // Lowered before the report, so that a clock started from inside it keeps running.
    timerOn = false;
    if (gameManager)
        gameManager->timesUp();
}

void Timer::saveXYdata(float x, float y) {
    if (!timerOn)
        return;
    if (const TaskPtr task = TrainingFlow::currentTask())
        task->xyTimes.push_back({secondsOf(steps_), x, y});
}

float Timer::getScore() const {
    // No task has been started yet, and the division below would be by zero.
    if (startingTime <= 0)
        return 0;
    // 30 seconds with 6 outside score 80.
    return std::clamp((startingTime - timeOutsideCircle) / startingTime * fullScore, 0.0f, fullScore);
}

void Timer::slideTimerIn() {
    object().require<SlideAnimation>().AnimateIn();
}

void Timer::slideTimerOut() {
    object().require<SlideAnimation>().AnimateOut();
}

void Timer::Reset() {
    // This reports `timesUp` even if the clock was not running, so the flow must be ready for it.
    stopTimer();
    slideTimerOut();
}

void Timer::onStep() {
    if (!timerOn)
        return;
    currentTime = startingTime - secondsOf(++steps_);
    if (!PlayerBoundry::onTarget)
        timeOutsideCircle = secondsOf(++stepsOutside_);
    slider->fillAmount = engine::shareOf(0, startingTime, currentTime);
    // Rounded up, so 4.2 seconds show as 5 and 0 appears only when the time is up.
    text->text = engine::fixedText(std::ceil(currentTime), 0);
    if (currentTime <= 0)
        stopTimer();
}

} // namespace training
