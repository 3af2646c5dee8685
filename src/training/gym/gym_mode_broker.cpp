/*
 * Fills the pause before a workout's next session: takes that session from the shared list, shows
 * a countdown and then loads the screen that plays it. Start-up either goes to the login once or
 * begins a coroutine, which emits the session, waits on the get-ready timer and hands over to the
 * launch step. That step empties the session's timer slot before a new timer may fill it. The
 * session list, its index and the timer slots are static, so they carry over from scene to scene.
 */
#include "training/gym/gym_mode_broker.h"

#include "core/log/manager_script.h"
#include "core/settings/launch_keys.h"
#include "core/stored_setting_keys.h"
#include "core/texts/text.h"
#include "engine/services/number_text.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/tasks/tasks_library.h"

#include <cmath>

namespace training {

using core::ManagerScript;
using core::MasterManager;
using core::StoredSettingKeys;

namespace {

/// How the gym starts golf: the free ride from the first course, with the running totals cleared.
constexpr core::LaunchSettings golfLaunch{.level = 0, .difficulty = 0, .sensitivity = 2.5f, .time = 0};

// Null means that there is nothing to announce, and the caller then leaves the text on the screen
// as it was.
const char* announcementKey(MenuGame game) {
    switch (game) {
    case MenuGame::training:
        return "GymBroker_3";
    case MenuGame::balance:
        return "GymBroker_4";
    case MenuGame::minigolf:
        return "GymBroker_6";
    default:
        return nullptr;
    }
}

} // namespace

void GymGetReadyTimer::startTimer(float seconds) {
    countTo = seconds;
    timerCountdown = 0;
    isGetReadyTimerCounting = true;
    show();
}

void GymGetReadyTimer::onUpdate() {
    if (!isGetReadyTimerCounting)
        return;
    timerCountdown += engine::time().delta();
    if (timerCountdown >= countTo) {
        // A long frame can overshoot, say to 3.02 of 3 seconds; cut back to 3, the bar ends at
        // exactly 1 and the text at 0.
        timerCountdown = countTo;
        isGetReadyTimerCounting = false;
        ManagerScript::logcat("Timer Finished");
    }
    show();
}

void GymGetReadyTimer::show() {
    // A count of 0 seconds would divide 0 by 0, so the bar is shown full instead.
    if (slider)
        slider->fillAmount = countTo > 0 ? timerCountdown / countTo : 1;
    // Rounded up, so that 0 appears when the count is over and not during its last second: 0.4 s
    // into a count of 3, ceil(2.6) still shows 3.
    if (countText)
        countText->text = engine::fixedText(std::ceil(countTo - timerCountdown), 0);
}

void GymModeBroker::onStart() {
    engine::Handle workout = GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame);
    if (engine::settings().getInt(StoredSettingKeys::PREF_REQUIREUSERLOGIN, 0) == 1) {
        // The flag is static, so it is still cleared when this screen loads again after the login,
        // and that visit goes on with the workout.
        if (firstTimeOnBroker) {
            firstTimeOnBroker = false;
            // Time spent on the login is not taken from the workout; the next visit sets its clock
            // going again below.
            if (workout)
                workout->pauseTimer();
            engine::settings().setText(StoredSettingKeys::sentfrom, core::ScenesStrings::GymModeBroker);
            MasterManager::lastScene = core::ScenesStrings::GymModeBroker;
            MasterManager::changeScene(core::ScenesStrings::Login);
            return;
        }
        if (workout)
            workout->continueTimer();
    }
    // Opened with no workout under way there is no list to take a session from, and the screen only waits.
    if (GymSessionsManager::gymSessionList && !GymSessionsManager::isIndexOutOfBound())
        start(brokerRoutine(timerTime));
}

engine::Routine GymModeBroker::brokerRoutine(float seconds) {
    ManagerScript::logcat("starting broker Timer");
    // A copy, because the routine uses the session again after its wait, when a reference into the
    // list might no longer hold. The index moves on here, before the countdown, so from now on
    // getPreviousGymSession means this session.
    const GymSession session = (*GymSessionsManager::gymSessionList)[static_cast<std::size_t>(
        GymSessionsManager::getCurrentIndexAndIncrement())];
    if (const char* key = announcementKey(session.gymGame); key && bottomText)
        bottomText->text = core::text(key);
    sessionChosen.emit(session);
    // Has to come before the wait: it sets the counting flag, without which the condition below
    // would hold at once.
    timer->startTimer(seconds);
    co_await engine::until([this] { return !timer->getIsGetReadyTimerCounting(); });
    processSessionDetails(session);
}

void GymModeBroker::processSessionDetails(const GymSession& session) {
    // A session that ended by itself leaves its timer running, which must not cut the next one short.
    GymSessionTimerInterrupt::clear(GymTimerSlot::middleGame);
    switch (session.gymGame) {
    case MenuGame::training:
        MasterManager::gameType = MasterManager::GameType::gymTraining;
        startTrainingProgram(session.gymTasksQueue);
        break;
    case MenuGame::balance:
        MasterManager::gameType = MasterManager::GameType::test;
        startTrainingProgram(session.gymTasksQueue);
        break;
    case MenuGame::minigolf:
        golfLaunch.store();
        MasterManager::changeScene(core::ScenesStrings::Golf);
        break;
    default:
        ManagerScript::logcatError("a gym session cannot start {}", nameOf(session.gymGame, menuGameNames));
        // Leaves before the timer below, so a game that cannot be started gets no session clock
        // either.
        return;
    }
    // A duration of 0 leaves the slot empty, as cleared above, and the session then runs until its
    // game or the workout ends it.
    if (session.duration > 0 && middleTimerInterrupt) {
        ManagerScript::logcat("starting the session timer of {} s", session.duration);
        middleTimerInterrupt->startTimer(session.duration, GymTimerSlot::middleGame);
    }
}

void GymModeBroker::startTrainingProgram(const TaskList& tasks) {
    const auto& sessions = GymSessionsManager::gymSessionList;
    // Tested from left to right, so front() is not reached on a missing or empty list; the log
    // lines below rely on this result for their own front() calls.
    const bool firstSessionHasTasks = sessions && !sessions->empty() && !sessions->front().gymTasksQueue.empty();
    ManagerScript::logcat("GymSessionsManager.gymSessionList length: {}", sessions ? sessions->size() : 0);
    ManagerScript::logcat("tasks length: {}", tasks.size());
    ManagerScript::logcat("tasks length2: {}", firstSessionHasTasks ? sessions->front().gymTasksQueue.size() : 0);
    if (tasks.empty() || !tasks.front())
        ManagerScript::logcatError("task is null1");
    if (!firstSessionHasTasks)
        ManagerScript::logcatError("task is null1!!!");
    else
        ManagerScript::logcat("task: {}", sessions->front().gymTasksQueue.front()->taskName);
    TasksLibrary::createCustomQueue(tasks);
    MasterManager::currentState = MasterManager::state::ACTIVE;
    MasterManager::changeScene(core::ScenesStrings::TrainingGame);
}

} // namespace training
