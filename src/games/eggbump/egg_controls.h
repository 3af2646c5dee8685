#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/rotation.h"
#include "input/tilt/sensor_noise_filters.h"

namespace games::eggbump {

/// Tilts the bar with the board's sideways tilt.
class eggGroundControl : public engine::Component {
public:
    int sensitivity = 23; ///< Degrees at full tilt.
    float maxNoiseDelta = 0.2f;
    float rotationSpeed = 0.3f; ///< The share of the way to the target turned in each step.
    float lastRotateX = 0;
    engine::Quat currentRotation, targetRotation;

    void onStep() override;
};

/// Tips the egg twice as far as the bar, smoothed, so that it seems to wobble on it.
class eggEggTilt : public engine::Component {
public:
    static constexpr float followShare = 0.05f;
    int sensitivity = 23;
    float maxNoiseDelta = 0.2f;
    float lastRotateX = 0;
    engine::Quat currentRotation, targetRotation;
    float rotateX = 0;

    void onUpdate() override;

private:
    input::SensorNoiseFilters smoother_;
};

/// Sends the ball back to its start when it falls off the bar, at the cost of a life.
class eggBallControl : public engine::Component {
public:
    engine::AudioClip fallSound;

    void onTriggerEnter(engine::Collider2D& other) override;
};

/// The egg: a bump moves it to a new place on the bar.
class eggCollider : public engine::Component {
public:
    static constexpr float sunnyShift = 0.2f;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Object> egg, sunny;

    /// A bump that `counts` scores a point.
    void relocateEgg(bool counts);
    /// A new place on the bar as it is now, with no point.
    void placeOnBar();

    void onStart() override { placeOnBar(); }
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
};

} // namespace games::eggbump
