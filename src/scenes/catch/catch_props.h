#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

/// What falls, and who catches it, in the catch game. World units: the screen is 10 high.
namespace scenes::catching {

inline constexpr float groundTop = -3.9f;

std::vector<engine::Template> coins();
engine::Template weight();
engine::Template magnet();
/// Sparkles where a coin is caught, and dust where one lands.
engine::Template sparkles();
engine::Template dust();

/// The character, tagged "Player", standing on the ground at `x`; returns it.
engine::Object& character(engine::Scene& scene, float x);

} // namespace scenes::catching
