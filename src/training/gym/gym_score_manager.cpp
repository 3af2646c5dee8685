/*
 * Fills the score screen after a workout. Start-up ends the workout, starts the inactivity timer
 * and writes the tiles from the stored settings and from the scores in GymSessionsManager. The
 * total is a weighted mean in which golf is first turned from a course number into a percentage.
 * Last comes the trace of the first task, read from the session list, which is static and so still
 * there after the games' scenes.
 */
#include "training/gym/gym_score_manager.h"

#include "core/log/manager_script.h"
#include "core/stored_setting_keys.h"
#include "core/texts/text.h"
#include "engine/math/scalar.h"
#include "engine/services/clock.h"
#include "engine/services/locale.h"
#include "engine/services/settings.h"
#include "training/gym/gym_menu_manager.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/gym/gym_sessions_presets.h"
#include "training/gym/gym_workout.h"

#include <fmt/format.h>

namespace training {

using core::ManagerScript;
using core::StoredSettingKeys;

namespace {

constexpr float fullScore = 100;
constexpr int secondsPerMinute = 60;

} // namespace

// Scores of 80 and 60 with weight 1 and of 50 with weight 2 give (80 + 60 + 100) / 4 = 60.
float GymScoreManager::calculateTotalScore(const std::vector<ScoreClass>& records) {
    float sumScoresW = 0;
    float sumWeights = 0;
    for (const ScoreClass& record : records) {
        ManagerScript::logcat("calculating totalscore with {} , {}", record.score, record.weight);
        sumScoresW += record.score * record.weight;
        sumWeights += record.weight;
    }
    ManagerScript::logcat("calculating totalscore sumScoresW: {} , sumWeights: {}", sumScoresW, sumWeights);
    // With no records, or weights that add up to 0, the result is 0 and nothing is divided.
    return sumWeights > 0 ? sumScoresW / sumWeights : 0;
}

std::vector<ScoreClass> GymScoreManager::scoreRecords() const {
    // At least 1, because it is both a divisor and a weight below.
    const auto golfCourses = static_cast<float>(std::max(golfLastScreen, 1));
    // Golf's score is the course reached, so it is scaled to a percentage: course 3 of 6 gives 3 *
    // 100 / 6 = 50, with weight 6.
    return {
        {MenuGame::balance, GymSessionsManager::getSessionScore(MenuGame::balance), balanceWeight},
        {MenuGame::training, GymSessionsManager::getSessionScore(MenuGame::training), trainingWeight},
        {MenuGame::minigolf, GymSessionsManager::getSessionScore(MenuGame::minigolf) * fullScore / golfCourses,
         golfCourses},
    };
}

int GymScoreManager::storedSeconds() {
    // Accepts just the lengths that have presets, so a leftover value of another length shows as
    // the default of 360 seconds.
    const int seconds = engine::settings().getInt(StoredSettingKeys::PREF_DURATION, defaultSeconds);
    return std::ranges::find(GymSessionsPresets::workoutSeconds, seconds) != GymSessionsPresets::workoutSeconds.end()
               ? seconds
               : defaultSeconds;
}

int GymScoreManager::storedLevel() {
    // The result is used as an index into the key names, so a stored -1 or 3 becomes 0, the first
    // level.
    const int level = engine::settings().getInt(StoredSettingKeys::PREF_DIFFICULTY, 0);
    return level >= 0 && level < std::ssize(GymModeManager::DIFFICULTY_KEYNAMES) ? level : 0;
}

void GymScoreManager::onStart() {
    GymWorkout::end();
    if (inactivityTimer)
        inactivityTimer->startTimer(inactivityTimerTime);
    // Read once for both the date and the time, so the two cannot fall on different sides of
    // midnight.
    const engine::DateTime now = engine::clock().now();
    if (Name)
        Name->setValue({});
    DashDateTime->setTitle(engine::formatDate(now, DATE_PRETTY_FORMAT));
    DashDateTime->setValue(engine::locale().timeText(now));
    // 360 seconds are written as "6-", followed by the two words from the text table.
    Duration->setValue(
        fmt::format("{}-{} {}", storedSeconds() / secondsPerMinute, core::text("Minute"), core::text("Workout")));
    Level->setValue(core::text(GymModeManager::DIFFICULTY_KEYNAMES[static_cast<std::size_t>(storedLevel())]));
    // Games without a score count below 0; the total still shows no less than nothing.
    const double total = std::max(0.0f, calculateTotalScore(scoreRecords()));
    // Halves go to the even neighbour: 62.5 shows as 62% and 63.5 as 64%.
    TotalScore->setValue(fmt::format("{}%", engine::roundHalfEven(total)));
    showTrace();
}

void GymScoreManager::showTrace() const {
    const auto& sessions = GymSessionsManager::gymSessionList;
    if (!sessions || sessions->empty() || sessions->front().gymTasksQueue.empty()) {
        ManagerScript::logcat("the workout has no first task, so no trace is shown");
        return;
    }
    // For a played first session, this task holds the results that setPreviousGymSessionTaskQueue
    // copied into it.
    const TaskVimo& first = *sessions->front().gymTasksQueue.front();
    ManagerScript::logcat("xystring length: {}", first.xyTimesString.size());
    if (Examine)
        Examine->showTaskData(first);
}

} // namespace training
