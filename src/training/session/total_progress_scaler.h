#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace training {

/// Shows how much of the whole training is left. Times are seconds.
class TotalProgressScaler : public engine::Component {
public:
    engine::Handle<engine::Image> slider; ///< A bar.
    engine::Handle<engine::Text> timeText;

    void getTimerReady(float value);
    void PlayPauseTimer(bool play) { timerOn = play; }
    void DeductTime(float time) { currentTime -= time; }

    /// "01:05"; from an hour on, "01:02:05".
    static std::string secondsToString(float seconds);

    void onStep() override;

private:
    void show();

    bool timerOn = false;
    float currentTime = 0;
    float totalTime_ = 0;
};

} // namespace training
