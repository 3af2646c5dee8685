/*
 * Keeps the place in the workout's list and the games' scores between scenes. The index names the
 * session to come, so the one before it is being played or has just been, and that is where
 * results are copied. A game that finishes by itself stores its score and returns to the broker,
 * which takes the next session.
 */
#include "training/gym/gym_sessions_manager.h"

#include "core/log/manager_script.h"

namespace training {

using core::ManagerScript;
using core::MasterManager;

bool GymSessionsManager::isIndexOutOfBound(int index) {
    // Without a list this is false, so callers check the list as well. With three sessions, 2 is
    // inside and 3 is out.
    return gymSessionList && index >= std::ssize(*gymSessionList);
}

int GymSessionsManager::getCurrentIndexAndIncrement() {
    ManagerScript::logcat("upcomingSessionIndex: {}", upcomingSessionIndex);
    return upcomingSessionIndex++;
}

GymSession* GymSessionsManager::getPreviousGymSession() {
    // Before the first session is taken this is -1, which gives null below.
    const int index = upcomingSessionIndex - 1;
    return gymSessionList && index >= 0 && !isIndexOutOfBound(index) ? &(*gymSessionList)[index] : nullptr;
}

void GymSessionsManager::setPreviousGymSessionTaskQueue(const TaskList& played) {
    GymSession* session = getPreviousGymSession();
    if (!session || played.empty())
        return;
    ManagerScript::logcat("setting gymSessionList[{}] with task {}", upcomingSessionIndex - 1, played[0]->taskName);
    // Tasks are matched by position, so the played ones must be in the session's order; the
    // shorter list sets the limit.
    for (std::size_t i = 0; i < std::min(played.size(), session->gymTasksQueue.size()); ++i) {
        TaskVimo& kept = *session->gymTasksQueue[i];
        kept.xyTimes = played[i]->xyTimes;
        kept.xyTimesString = played[i]->xyTimesString;
        kept.finishedScore = played[i]->finishedScore;
        kept.exitedBoundery = played[i]->exitedBoundery;
        kept.CircleMode = played[i]->CircleMode;
    }
}

float GymSessionsManager::getSessionScore(MenuGame game) {
    const auto entry = scores.find(game);
    return entry == scores.end() ? noScore : entry->second;
}

bool GymModeFunctions::ifGymThenBackToGymBroker(const ScoreClass& record) {
    using Mode = MasterManager::MainMenuMode;
    // In other modes nothing is stored and no scene is loaded, which leaves the way out to the
    // caller.
    if (MasterManager::mainMenuMode != Mode::GymMode && MasterManager::mainMenuMode != Mode::vimoHome)
        return false;
    ManagerScript::logcat("saving gym game: {} , {}", nameOf(record.game, menuGameNames), record.score);
    GymSessionsManager::setSessionScore(record);
    MasterManager::changeScene(core::ScenesStrings::GymModeBroker);
    return true;
}

} // namespace training
