#pragma once

#include "engine/math/vector.h"
#include "games/pipe/pipe_effects.h"
#include "games/pipe/pipe_system.h"

#include <functional>

namespace games::pipe {

class MainMenu;

/// What both crafts share: a speed that grows by itself, boosted or braked by the tilt up the screen, and an angle
/// round the tube that the sideways tilt turns.
class Craft : public engine::Component {
public:
    engine::Handle<PipeSystem> pipeSystem;
    float startVelocity = 2.5f;  ///< Units a second.
    float rotationVelocity = 90; ///< Degrees a second round the tube at a full sideways tilt.
    float boostFactor = 2;       ///< Units a second added at a full tilt up the screen.
    engine::Handle<MainMenu> mainMenu;
    engine::Handle<HUD> hud;
    engine::Handle<engine::Object> ufo;       ///< The visible craft.
    engine::Handle<engine::Object> pipeWorld; ///< Hidden between flights.
    std::vector<float> accelerations{0.05f};  ///< Units a second gained each second, by start mode.
    /// The board that steers it; the scene leaves it to the player's own board.
    std::function<engine::Vec2()> tilt;

    float acceleration = 0, velocity = 0;
    float distanceTraveled = 0;
    float avatarRotation = 0;               ///< Degrees round the tube, 0 to 360.
    engine::Handle<engine::Object> world;   ///< The chain's parent, turned by the twist.
    engine::Handle<engine::Object> rotater; ///< Holds the craft; the first child of this object.

    void chengeVelocity(float change) { velocity += change; }

    void onCreate() override;

protected:
    /// Resets the figures of a flight and shows the craft.
    void startFlight(int mode);
    /// The speed's own growth, then the distance flown in this frame; returns that step.
    float advance(engine::Vec2 lean);
    void turnCraft(engine::Vec2 lean);
    void showValues() const;
};

/// Brings an angle back into 0 to 360, from no more than a turn outside.
float wrapDegrees(float degrees);

} // namespace games::pipe
