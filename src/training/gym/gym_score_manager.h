#pragma once

#include "records/dashboard/dashboard_tiles.h"
#include "records/dashboard/examine_trace_route.h"
#include "training/gym/score_class.h"
#include "training/gym/timer_interrupt_general.h"

namespace training {

/// The score screen of a workout: when, how long, how hard, and the weighted total of its games.
class GymScoreManager : public engine::Component {
public:
    static constexpr const char* DATE_PRETTY_FORMAT = "dd/MM/yyyy"; ///< The short date of Australian English.
    /// The device's own short time, which `engine::Locale::timeText` writes.
    static constexpr const char* TIME_PRETTY_FORMAT = "t";
    static constexpr int defaultSeconds = 360;

    int golfLastScreen = 1; ///< Courses that count as 100 %; also golf's weight.
    float balanceWeight = 1;
    float trainingWeight = 1;
    float golfWeight = 1; ///< Not read: golf weighs `golfLastScreen`.
    engine::Handle<TimerInterruptGeneral> inactivityTimer;
    float inactivityTimerTime = 0; ///< Seconds.
    engine::Handle<records::DashboardRect> Level, TotalScore, DashDateTime, Duration, Name;
    engine::Handle<records::ExamineTraceRoute> Examine;

    /// The weighted mean of the scores, unrounded.
    static float calculateTotalScore(const std::vector<ScoreClass>& records);
    /// Each game's score with its weight; -1 for one that has none.
    std::vector<ScoreClass> scoreRecords() const;
    /// The stored length and level, each falling back to its default when out of range.
    static int storedSeconds();
    static int storedLevel();

    void onStart() override;

private:
    void showTrace() const;
};

} // namespace training
