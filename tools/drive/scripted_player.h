#pragma once

#include "drive/session.h"

#include <deque>

namespace drive {

/// How well a scripted player stands. As made, perfectly.
struct Skill {
    float delay = 0;  ///< Seconds between wanting a tilt and reaching it.
    float wobble = 0; ///< Degrees by which the board strays from it.
};

/// Someone with poor balance, for whom every game's easiest level is tuned.
inline constexpr Skill slowPlayer{.delay = 0.5f, .wobble = 2};

/// Plays through a scripted board's packets for as long as it lives. The board must be connected.
///
///     const ScriptedPlayer player(app, [&] { return Vec2{target->position().x - basket->position().x, 0}; });
class ScriptedPlayer {
public:
    /// Asked before each frame for the tilt ratio that the player wants; it is cut to length 1.
    using Steering = std::function<engine::Vec2()>;

    ScriptedPlayer(Session& session, Steering steering, Skill skill = {}, int board = 0);
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    /// Leaves the board level.
    ~ScriptedPlayer();

private:
    void lean();
    engine::Vec2 sway() const;

    Session& session_;
    Steering steering_;
    Skill skill_;
    int board_;
    std::deque<engine::Vec2> intentions_;
    int frames_ = 0;
    engine::Subscription eachFrame_;
};

/// Turns the games carousel on the screen until the tile of that title key is in view, and taps it.
void tapGameTile(Session& session, const std::string& titleKey);

} // namespace drive
