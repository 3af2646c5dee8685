#pragma once

#include "drive/scripted_player.h"

#include <map>
#include <memory>
#include <optional>

namespace testing_support {

/// One game of the long journey through all of them: how a user reaches it by taps from the main menu, how a player
/// steers it well enough to pass its levels, how its ends are met so that play goes on, and what it remembers.
struct SoakGame {
    /// Scripts of driver commands.
    using Script = std::string;
    using Players = std::vector<std::unique_ptr<drive::ScriptedPlayer>>;

    std::string name;
    /// Ways of playing it, such as its difficulties, one a round in turn; each stands for `$` in the scripts.
    std::vector<std::string> variants;
    Script enter;                                 ///< From the main menu into the game.
    Script start;                                 ///< Into play, once a first visit's tutorial is closed.
    std::function<Players(drive::Session&)> play; ///< The players that steer it, one a board.
    std::map<std::string, Script> again;          ///< By scene: back into play once a game has ended there.
    Script leave = "tap Back";                    ///< Towards the main menu, from play.
    /// A scene or text that shows once a game is over, for a game that stores its result only then: after its time
    /// of good play, the player stands still until it shows.
    std::string over;
    bool tableAtTheEnd = false; ///< Whether the end lists the stored best, as a whole number.
    double weight = 1;          ///< Its share of the time.
    /// What it stores and shows the next time, as a number, which must be kept from one visit to the next and over a
    /// restart: `Best` never falls, and rises once a result beats it; `Reached` rises as levels are passed, and a new
    /// game from the tile starts it again from the first level; `Kept` is a choice that stays as it was made.
    enum class Memory { None, Best, Reached, Kept } memory = Memory::None;
    std::function<double()> remembered;
    /// For a game that stores nothing: a number in play that rises as the player gets on, such as the level.
    std::function<double()> progress;
};

/// Every game, in the order that the journey plays them. Those for two players need a second board.
std::vector<SoakGame> soakGames();

} // namespace testing_support
