/*
 * Counts the whole training's remaining time down and shows it as a bar and a text. `DeductTime`
 * changes the time alone, so its effect shows with the next running step.
 */
#include "training/session/total_progress_scaler.h"

#include "engine/services/time.h"

#include <fmt/core.h>

namespace training {

void TotalProgressScaler::getTimerReady(float value) {
    totalTime_ = currentTime = value;
    show();
}

std::string TotalProgressScaler::secondsToString(float seconds) {
    // Rounded to milliseconds before the fraction is cut, so 64.9999, left by repeated
    // subtraction, reads "01:05", while 64.5 still reads "01:04".
    const auto whole = std::llround(std::abs(static_cast<double>(seconds)) * 1000) / 1000;
    // Hours wrap after a day: 90000 seconds give "01:00:00".
    const auto hours = whole / 3600 % 24;
    const std::string rest = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

void TotalProgressScaler::onStep() {
    if (!timerOn)
        return;
    currentTime -= engine::Time::step;
    show();
}

void TotalProgressScaler::show() {
    slider->fillAmount = engine::shareOf(0, totalTime_, currentTime);
    // Below zero the text keeps its last value, as `secondsToString` drops the sign and would
    // count up again.
    if (currentTime >= 0)
        timeText->text = secondsToString(currentTime);
}

} // namespace training
