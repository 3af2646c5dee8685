#pragma once

#include "games/pipe/pipe_player.h"
#include "scenes/kit/kit.h"

/// The crafts of the pipe game, with their colliders, trails, explosions and shield.
namespace scenes::pipe_craft {

/// Crafts do not touch one another.
inline constexpr int craftLayer = 8;

/// With two players, the crafts start on either side of the tube's floor.
games::pipe::Player& firstCraft(engine::Scene& scene, games::pipe::PipeSystem& chain, bool twoPlayers);
games::pipe::PipePlayer2& secondCraft(engine::Scene& scene, games::pipe::PipeSystem& chain);

/// The full-screen flash of a crash.
games::pipe::WhiteFlash& whiteFlash(kit::Object& screen);

} // namespace scenes::pipe_craft
