#pragma once

#include "engine/scene/component.h"

namespace training {

/// Returns to the main menu when nobody has moved on for a while. It outlives the screen that starts it, so every way
/// out of that screen removes it.
class TimerInterruptGeneral : public engine::Component {
public:
    static inline engine::Handle<TimerInterruptGeneral> currentTimerInstance;
    static inline bool timerDone = false;

    float timer = 0; ///< Seconds left.
    bool timerOn = false;
    float timerStartingTimer = 0;

    static engine::Handle<TimerInterruptGeneral> getInstance() { return currentTimerInstance; }
    static bool isTimerDone() { return timerDone; }
    /// Of the current timer; 0 with none.
    static float getTimer();
    /// Removes the current timer, if there is one.
    static void removeCurrent();

    void startTimer(float seconds);
    void refreshTimer() { timer = timerStartingTimer; }
    void pauseTimer() { timerOn = false; }
    void continueTimer() { timerOn = true; }
    /// Seconds left while it runs, else 0.
    float getCurrentTime() const { return timerOn ? timer : 0; }
    void DestroySelf();
    void timerIsDone();

    void onUpdate() override;
};

} // namespace training
