/*
 * Tilts a scripted board before each frame as an imperfect player would. Wishes from the steering
 * wait in a queue as long as the delay, then go out with some sway added. A separate helper finds
 * and taps a game's tile.
 */
#include "drive/scripted_player.h"

#include "core/constants.h"
#include "drive/scripted_radio.h"
#include "engine/math/scalar.h"
#include "engine/services/time.h"
#include "input/tilt/accel_manager_new.h"

#include <algorithm>

namespace drive {

using engine::Time;
using engine::Vec2;

// The queue starts with level wishes, one for each frame of delay.
ScriptedPlayer::ScriptedPlayer(Session& session, Steering steering, Skill skill, int board)
    : session_(session), steering_(std::move(steering)), skill_(skill), board_(board),
      intentions_(static_cast<std::size_t>(std::lround(skill.delay * Time::framesPerSecond))),
      eachFrame_(session.beforeFrame.listen([this] { lean(); })) {
    session.radio().tilt(0, 0, board);
}

ScriptedPlayer::~ScriptedPlayer() {
    session_.radio().tilt(0, 0, board_);
}

void ScriptedPlayer::lean() {
    // Pushing before popping keeps the queue's length, and lets a delay of 0 use this frame's wish
    // at once.
    intentions_.push_back(engine::clampLength(steering_(), 1));
    const int loaded = input::AccelManagerNew::vimoMaxAngle;
    const auto maxAngle = static_cast<float>(loaded > 0 ? loaded : core::Constants::VIMO_MAX_ANGLE_DEFAULT);
    const Vec2 degrees = intentions_.front() * maxAngle + sway();
    intentions_.pop_front();
    ++frames_;
    session_.radio().tilt(degrees.x, degrees.y, board_);
}

/// A slow drift with a tremor on top, at rates that do not repeat each other.
Vec2 ScriptedPlayer::sway() const {
    // The shares 0.7 and 0.3 add up to 1, so neither axis strays beyond `wobble` degrees.
    const float turn = 2 * engine::pi * static_cast<float>(frames_) / Time::framesPerSecond;
    const Vec2 drift{std::sin(0.37f * turn), std::sin(0.29f * turn + 2)};
    const Vec2 tremor{std::sin(1.3f * turn + 1), std::sin(1.7f * turn)};
    return (0.7f * drift + 0.3f * tremor) * skill_.wobble;
}

void tapGameTile(Session& session, const std::string& titleKey) {
    constexpr int mostTiles = 40;
    const auto inView = [&](const ShownControl& control) { return control.name == titleKey; };
    // The limit ends the search if the tile never appears.
    for (int turns = 0; turns < mostTiles && std::ranges::none_of(session.controls(), inView); ++turns) {
        session.tap("NextGame");
        session.wait(0.8);
    }
    session.tap(titleKey);
}

} // namespace drive
