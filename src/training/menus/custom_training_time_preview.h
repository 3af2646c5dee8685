#pragma once

#include "engine/ui/text.h"

namespace training {

/// How long the list being built will take. Times are seconds.
class CustomTrainingTimePreview : public engine::Component {
public:
    float trainingTimeEstimate = 0;
    engine::Handle<engine::Text> timeText;

    void addTaskTime(float seconds);
    void reductTaskTime(float seconds);
    /// "Workout time: 01:05".
    void showTime();

    void onStart() override { showTime(); }
};

} // namespace training
