#pragma once

#include "engine/ui/text.h"
#include "training/gym/gym_score_controler.h"
#include "training/gym/gym_session_timer_interrupt.h"

namespace training {

/// Leaves a screen of a workout when its timers end: for the broker when the session's time is up, for the score
/// screen, with the score of this screen's game if it has a provider, when the workout's is.
class GymSessionTimerCheck : public engine::Component {
public:
    bool checkForTimer = false;
    engine::Handle<GymScoreControler> scoreControler; ///< None on screens that score themselves, or nothing.

    void onStart() override;
    void onUpdate() override;
};

/// The time left of a workout, as "mm:ss".
class GymGamesTimer : public engine::Component {
public:
    GymTimerSlot timerType = GymTimerSlot::endingGame;
    engine::Handle<engine::Text> text;

    static std::string timeText(float seconds);

    void onStart() override { onUpdate(); }
    void onUpdate() override;
};

} // namespace training
