/*
 * Counts down in onUpdate and, at zero, returns to the main menu and destroys its own object.
 * startTimer makes this timer the shared current one, which getTimer and removeCurrent act on.
 */
#include "training/gym/timer_interrupt_general.h"

#include "core/navigation/master_manager.h"
#include "engine/scene/object.h"
#include "engine/services/time.h"

namespace training {

float TimerInterruptGeneral::getTimer() {
    return currentTimerInstance ? currentTimerInstance->getCurrentTime() : 0;
}

void TimerInterruptGeneral::removeCurrent() {
    if (currentTimerInstance)
        currentTimerInstance->DestroySelf();
    currentTimerInstance = {};
}

void TimerInterruptGeneral::startTimer(float seconds) {
    currentTimerInstance = this;
    timerDone = false;
    timerOn = true;
    timer = timerStartingTimer = seconds;
    object().keepAcrossScenes();
}

void TimerInterruptGeneral::DestroySelf() {
    timerOn = false;
    object().destroy();
}

void TimerInterruptGeneral::timerIsDone() {
    core::MasterManager::quitToMainMenu();
}

void TimerInterruptGeneral::onUpdate() {
    // A paused timer leaves here, so its remaining seconds stay as they are until continueTimer.
    if (!timerOn)
        return;
    timer -= engine::time().delta();
    if (timer > 0)
        return;
    // Set before the menu change, so whatever that runs finds the timer off and done.
    timerOn = false;
    timerDone = true;
    timerIsDone();
    DestroySelf();
}

} // namespace training
