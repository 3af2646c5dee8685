#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "input/tilt/sensor_noise_filters.h"

namespace games::runner {

class CameraController;
class GroundManager;

/// The runner's piece: the board's sideways tilt carries it across the strip. It is lost when it falls off the strip
/// or runs into an obstacle, and it takes the coins it touches.
class TetroPlayerController : public engine::Component {
public:
    /// The game is over; cleared when a scene starts.
    static inline bool gameOver = false;
    /// How far below the piece the ground must be, in world units.
    static constexpr float groundProbe = 0.5f;
    /// Seconds: the guard of the speed gain, and how long the coin effect shows.
    static constexpr float guardWait = 2, effectLength = 0.5f;

    engine::Handle<engine::Object> player; ///< The piece, with a body that is kinematic while playing.
    engine::Handle<GroundManager> groundManager;
    engine::Handle<CameraController> cameraController;
    engine::Template particle; ///< Where a coin is taken.
    bool touchDisable = false; ///< Movement off: game over, or a turn.
    float movingSpeedOfPlayer = 7;
    float movingSpeedIncreaseOfPlayer = 0.7f;
    float speedPlayerFalling = 20;
    engine::Vec3 dir; ///< Which way the lost piece goes; zero while playing.
    bool isGameOverSoundPlay = false;
    bool enableCheck = true;
    input::SensorNoiseFilters smoother;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(engine::Collider3D& other) override;

    engine::Routine movement();
    engine::Routine WaitAndEnableCheck();

    /// Half the side tiles that are counted, and never below nothing.
    int reach() const;

private:
    bool turning() const;
    void fall();
    void takeCoin(engine::Object& coin);
};

} // namespace games::runner
