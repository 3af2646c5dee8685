/*
 * Turns the chosen length and difficulty into a running workout. StartGymMode resets the static
 * state in GymSessionsManager, picks a preset, passes each of its sessions through prepared,
 * starts the ending timer and changes to the broker scene. The scene change comes last, because
 * the sessions, timer and flags set here are static or shared state that has to be complete by
 * then.
 */
#include "training/gym/start_gym_mode_script.h"

#include "core/log/manager_script.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/gym/gym_workout.h"

namespace training {

using core::ManagerScript;
using core::MasterManager;

namespace {

/// The workout plays copies, so its results never reach the presets or the catalogue.
TaskList ownCopies(const TaskList& tasks) {
    TaskList copies;
    for (const TaskPtr& task : tasks)
        copies.push_back(task->copy());
    return copies;
}

void logPreset(const GymSessionList& preset) {
    const std::string first = !preset.empty() && !preset[0].gymTasksQueue.empty() ? preset[0].gymTasksQueue[0]->taskName
                                                                                  : std::string("none");
    // Counts the draws of the second session alone, so a preset with a single session logs 0.
    const std::size_t drawn = preset.size() > 1 ? preset[1].difficultyTemplate.size() : 0;
    ManagerScript::logcat("selected session Preset: {} with {} training tasks", first, drawn);
}

} // namespace

GymSession StartGymModeScript::prepared(const GymSession& preset) const {
    GymSession session = preset;
    // A session with a difficulty template gets a queue drawn from the library, in place of the
    // preset's own. Every body part is allowed for the draw, which overwrites the selection shared
    // with the main menu. Without a template the fixed queue stays.
    if (!preset.difficultyTemplate.empty()) {
        MasterManager::selectedBodyParts.fill(true);
        session.gymTasksQueue = tasksLibrary->createTasksQueueWithBodyPartsConstrains(MasterManager::selectedBodyParts,
                                                                                      preset.difficultyTemplate);
    }
    // Until here the queue still points at the tasks of the preset or the library.
    session.gymTasksQueue = ownCopies(session.gymTasksQueue);
    return session;
}

void StartGymModeScript::StartGymMode() {
    MasterManager::isAutomaticTraining = true;
    MasterManager::mainMenuMode = MasterManager::MainMenuMode::GymMode;
    // Replaces a list left by an earlier workout with an empty one.
    GymSessionsManager::gymSessionList.emplace();
    GymSessionsManager::upcomingSessionIndex = 0;
    // A new workout scores only what it plays.
    GymSessionsManager::scores.clear();

    const int chosen = timeBtns ? timeBtns->getCurrentSelectedIndexValue() : core::RadioButtonsList::none;
    // With no length chosen the workout is the shortest, as its preset is.
    const int seconds = chosen > 0 ? chosen : GymSessionsPresets::workoutSeconds[0];
    const int level = diffBtns ? diffBtns->getCurrentSelectedIndexValue() : 0;
    // For example, 480 seconds and level 1 give gymSessionListMedium8, and the timer below also
    // gets 480.
    const GymSessionList& preset = sessionsPresets->pick(seconds, level);
    logPreset(preset);
    for (const GymSession& session : preset)
        GymSessionsManager::gymSessionList->push_back(prepared(session));

    // Has to come before startTimer, or it would remove the new timer too.
    GymSessionTimerInterrupt::clearAll();
    if (timerInterrupt)
        timerInterrupt->startTimer(static_cast<float>(seconds), GymTimerSlot::endingGame);
    else
        ManagerScript::logcatError("Unable to fetch GymSessionTimerInterrupt instance");
    GymSessionsManager::workoutRunning = true;
    GymWorkout::endOnReturnToMenu();

    ManagerScript::logcat("count: {}", GymSessionsManager::gymSessionList->size());
    MasterManager::changeScene(core::ScenesStrings::GymModeBroker);
}

} // namespace training
