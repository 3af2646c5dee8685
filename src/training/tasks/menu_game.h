#pragma once

#include <array>

namespace training {

/// What the main menu is set to start, and what a gym session plays.
enum class MenuGame { training, balance, eggAttack, fallDown, agrovimo, eggs, minigolf, maze };

inline constexpr std::array menuGameNames{"training", "balance", "eggAttack", "fallDown",
                                          "agrovimo", "eggs",    "minigolf",  "maze"};

} // namespace training
