#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "training/session/training_flow.h"

namespace training {

/// The task clock: counts a task down, adds up the time off target and records the ball's trace. Its object is a
/// sliding panel. Times are seconds.
class Timer : public engine::Component {
public:
    engine::Handle<engine::Image> slider; ///< A bar, filled by the share of the time that is left.
    engine::Handle<engine::Text> text;

    /// Shows the time without starting.
    void getTimerReady(float time);
    void startTimer(float time);
    /// Tells the flow that the time is up.
    void stopTimer();
    void playPauseTimer(bool play) { timerOn = play; }
    /// Adds a sample to the current task's trace, if the clock runs.
    void saveXYdata(float x, float y);

    bool running() const { return timerOn; }
    /// The share of the task's time that was not spent off target: 0 to 100, unrounded.
    float getScore() const;
    float getCurrentTime() const { return currentTime; }

    void slideTimerIn();
    void slideTimerOut();
    void Reset();

    void onStart() override { gameManager = TrainingFlow::find(); }
    void onStep() override;

private:
    engine::Handle<TrainingFlow> gameManager;
    bool timerOn = false;
    float startingTime = 0;
    float currentTime = 0;
    float timeOutsideCircle = 0;
    int steps_ = 0, stepsOutside_ = 0; ///< The times come from these, since sums of floats would drift.
};

} // namespace training
