#pragma once

#include "engine/math/vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Marblo {

namespace InputControllers {
/// Where the steering comes from: x steers along the world's x axis, y along its z axis.
class BasePlayerController {
public:
    virtual ~BasePlayerController() = default;
    virtual engine::Vec2 GetInputVector() { return {}; }
};
} // namespace InputControllers
using InputControllers::BasePlayerController;

namespace InputControllers {
/// The arrow keys and W, A, S, D; opposite keys cancel.
class KeyboardController : public BasePlayerController {
public:
    static constexpr float kKeyForce = 8;
    engine::Vec2 GetInputVector() override;
};
} // namespace InputControllers
using InputControllers::KeyboardController;

namespace InputControllers {
/// The board's tilt, three times its ratio.
class TiltController : public BasePlayerController {
public:
    static constexpr float kTiltScale = 3.0f;
    static constexpr float kVelocityScale = 16;
    static constexpr float kRecentreSpeed = 0.9f;
    static constexpr float kMaxAngleDifference = 0.5235988f; ///< 30 degrees, in radians.
    static constexpr float kMaxAngleSinSquared = 0.25f;

    TiltController();
    engine::Vec2 GetInputVector() override;

private:
    engine::Vec2 down_; ///< The tilt at the start; kept, not applied.
};
} // namespace InputControllers
using InputControllers::TiltController;

/// The head-mounted display's controller, which has no steering of its own.
class DaydreamTiltController : public BasePlayerController {};

namespace InputControllers {
class DaydreamController : public BasePlayerController {
public:
    static constexpr float kVelocityScale = 16;
    static inline const engine::Vec2 kTouchPadOffset{-0.5f, -0.5f};
};
} // namespace InputControllers
using InputControllers::DaydreamController;

namespace InputControllers {
/// The keys and the board together; the display's controller in place of the board in that mode.
class MultiInputController : public BasePlayerController {
public:
    MultiInputController();
    engine::Vec2 GetInputVector() override;

    std::vector<std::unique_ptr<BasePlayerController>> controllers;
};
} // namespace InputControllers
using InputControllers::MultiInputController;

namespace InputControllers {
/// The steering of a ball that replays the named run, following the play state on top of the stack. Play lies above
/// the world and defines it beside `ReplayController`, which reads that state's step counter.
std::unique_ptr<BasePlayerController> NewReplayController(const std::string& replayName);
} // namespace InputControllers
using InputControllers::NewReplayController;

} // namespace Marblo
