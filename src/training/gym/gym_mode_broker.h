#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "training/gym/gym_session.h"
#include "training/gym/gym_session_timer_interrupt.h"

namespace training {

/// Counts up to a number of seconds on a bar, and down on a text.
class GymGetReadyTimer : public engine::Component {
public:
    engine::Handle<engine::Image> slider;   ///< Filled as the count goes.
    engine::Handle<engine::Text> countText; ///< The whole seconds still to go.
    bool isGetReadyTimerCounting = false;
    float timerCountdown = 0;
    float countTo = 0;

    void startTimer(float seconds);
    bool getIsGetReadyTimerCounting() const { return isGetReadyTimerCounting; }

    void onUpdate() override;

private:
    void show();
};

/// Between the sessions of a workout: says what comes next, counts down and starts it.
class GymModeBroker : public engine::Component {
public:
    static inline bool firstTimeOnBroker = true; ///< The first visit of a workout that needs a login goes there.

    engine::Handle<GymGetReadyTimer> timer;
    engine::Handle<GymSessionTimerInterrupt> middleTimerInterrupt; ///< Becomes the session's timer, if it has a time.
    engine::Handle<engine::Text> bottomText;
    float timerTime = 3; ///< Seconds.
    /// With the session about to start, before the countdown.
    engine::Signal<const GymSession&> sessionChosen;

    /// Opens the training screen on copies of these tasks.
    static void startTrainingProgram(const TaskList& tasks);
    static void startTrainingProgram(const TaskPtr& task) { startTrainingProgram(TaskList{task}); }
    void processSessionDetails(const GymSession& session);

    void onStart() override;

private:
    engine::Routine brokerRoutine(float seconds);
};

} // namespace training
