#pragma once

#include "engine/physics/body_2d.h"
#include "training/session/training_flow.h"

namespace training {

/// "Get ready, 3, 2, 1" before a scored task; it takes five seconds. Each label has a text and a body.
class GetReady : public engine::Component {
public:
    engine::Handle<engine::Object> getReady, three, two, one;
    int force = 0; ///< Sets each label drifting.

    void startGetReady();

    void onStart() override;

private:
    engine::Routine countDown();
    engine::Routine showLabel(engine::Handle<engine::Object> label, engine::Vec2 direction, float seconds);

    engine::Handle<TrainingFlow> gameManager;
    engine::Vec3 originalPosition;
};

/// Empties the radial image on its object, a second at a time.
class CircularTimer : public engine::Component {
public:
    void startTimer(float time);

private:
    engine::Routine countDown();

    float startingTime = 0;
    float currCountdownValue = 0;
};

} // namespace training
