/*
 * Gives a game its score when a workout ends on its screen, and turns the scores kept by
 * GymSessionsManager into text.
 */
#include "training/gym/gym_score_controler.h"

#include "core/log/manager_script.h"
#include "core/settings/launch_keys.h"
#include "engine/services/settings.h"
#include "training/gym/gym_sessions_manager.h"

#include <fmt/format.h>

namespace training {

using core::ManagerScript;

void GymScoreControler::setScore() {
    ManagerScript::logcat("this is parent");
}

void GymScoreControlerGolf::setScore() {
    ManagerScript::logcat("this is child golf");
    // The score is the course number found in the stored launch settings, or 0 if none was stored.
    score = {game, static_cast<float>(engine::settings().getInt(core::LaunchKeys::level, 0))};
}

std::string GymShowScore::scoreText(MenuGame game, bool addPrecentage) {
    const float score = GymSessionsManager::getSessionScore(game);
    // Comparing floats exactly works here, since a missing score comes back as this very constant.
    // A real score of 0 is still shown as a number.
    if (score == GymSessionsManager::noScore)
        return "–";
    return fmt::format("{}{}", score, addPrecentage ? "%" : "");
}

void GymShowScore::onStart() {
    if (!text)
        return ManagerScript::logcatError("could not fetch gym session score");
    text->text = scoreText(game, addPrecentage);
}

} // namespace training
