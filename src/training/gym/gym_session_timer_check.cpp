#include "training/gym/gym_session_timer_check.h"

#include "core/navigation/master_manager.h"
#include "training/gym/gym_sessions_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace training {

using core::MasterManager;

void GymSessionTimerCheck::onStart() {
    checkForTimer = MasterManager::mainMenuMode == MasterManager::MainMenuMode::GymMode ||
                    GymSessionTimerInterrupt::enableTimerInGames;
}

void GymSessionTimerCheck::onUpdate() {
    if (!checkForTimer)
        return;
    // The ends are taken from the slots, which outlive the timers, so neither is missed when a timer runs after this
    // in the frame in which it ends and is gone by the next.
    if (GymSessionTimerInterrupt::takeEnd(GymTimerSlot::endingGame)) {
        if (scoreControler) {
            scoreControler->setScore();
            GymSessionsManager::setSessionScore(scoreControler->getScore());
        }
        MasterManager::changeScene(core::ScenesStrings::GymScoreScreen);
        return;
    }
    if (GymSessionTimerInterrupt::takeEnd(GymTimerSlot::middleGame))
        MasterManager::changeScene(core::ScenesStrings::GymModeBroker);
}

std::string GymGamesTimer::timeText(float seconds) {
    constexpr int secondsPerMinute = 60;
    const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    return fmt::format("{:02}:{:02}", whole / secondsPerMinute, whole % secondsPerMinute);
}

void GymGamesTimer::onUpdate() {
    engine::Handle shown = GymSessionTimerInterrupt::getInstance(timerType);
    if (!shown)
        shown = GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame);
    if (!shown) {
        text->text = timeText(0);
        remove();
        return;
    }
    text->text = timeText(shown->getCurrentTime());
}

} // namespace training
