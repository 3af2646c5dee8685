#pragma once

#include "core/ui/radio_button.h"
#include "training/gym/gym_session_timer_interrupt.h"
#include "training/gym/gym_sessions_presets.h"
#include "training/tasks/tasks_library.h"

namespace training {

/// Starts the workout of the chosen length and difficulty.
class StartGymModeScript : public engine::Component {
public:
    engine::Handle<GymSessionsPresets> sessionsPresets;
    engine::Handle<core::RadioButtonsList> timeBtns;         ///< Values in seconds: 360, 480, 600.
    engine::Handle<core::RadioButtonsList> diffBtns;         ///< Values 0, 1, 2.
    engine::Handle<GymSessionTimerInterrupt> timerInterrupt; ///< Becomes the workout's timer.
    engine::Handle<TasksLibrary> tasksLibrary;

    /// A new list of sessions with their own tasks, no scores yet, the workout's timer started, and the broker.
    void StartGymMode();

private:
    GymSession prepared(const GymSession& preset) const;
};

} // namespace training
