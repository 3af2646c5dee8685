/*
 * Ends a gym workout by removing its timers and lowering two shared flags, and can hook that same
 * cleanup onto the return to a menu.
 */
#include "training/gym/gym_workout.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "training/gym/gym_session_timer_interrupt.h"
#include "training/gym/gym_sessions_manager.h"

namespace training {

using core::MasterManager;

void GymWorkout::end() {
    // Read before it is cleared below; with no workout running only the log line is skipped.
    if (GymSessionsManager::workoutRunning)
        core::ManagerScript::logcat("ending the workout, timers {}", GymSessionTimerInterrupt::printString());
    GymSessionTimerInterrupt::clearAll();
    MasterManager::isAutomaticTraining = false;
    GymSessionsManager::workoutRunning = false;
}

void GymWorkout::endOnReturnToMenu() {
    MasterManager::beforeReturnToMenu = &GymWorkout::end;
}

} // namespace training
