/*
 * Turns the tile files into the list that a menu shows. Each file is loaded and tested for the
 * menu, then read into a GamePanelInfo and sorted by its order number.
 */
#include "games/launch/game_tiles.h"

#include "core/texts/text.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/resources.h"

#include <algorithm>
#include <map>

namespace games {
namespace {

using engine::Json;

const std::string folder = "games/tiles";

bool isListed(const Json& tile, GamesMenu menu) {
    using enum GamesMenu;
    return std::ranges::any_of(tile["menus"].items(), [menu](const Json& name) {
        return name.choice<GamesMenu>({{"pro", Pro}, {"twoPlayers", TwoPlayers}, {"home", Home}, {"kids", Kids}}) ==
               menu;
    });
}

core::LaunchSettings readLaunch(const Json& values) {
    // Supplies the defaults, both for a tile with no launch values and for single values left out.
    const core::LaunchSettings kept;
    if (!values.exists())
        return kept;
    return {values["level"].integer(kept.level), values["difficulty"].integer(kept.difficulty),
            values["sensitivity"].number(kept.sensitivity), values["time"].integer(kept.time)};
}

GamePanelInfo readTile(const Json& tile, GamesMenu menu) {
    const std::string scene = tile["scene"].text(), key = tile["title"].text();
    // The two-player menu prefers the tile's own two-player scene and falls back to the ordinary
    // one if none is named.
    return {.SceneName = menu == GamesMenu::TwoPlayers ? tile["twoPlayerScene"].text(scene) : scene,
            .Title = core::text(key),
            .localizationMangerKey = key,
            .img = tile["picture"].text(),
            .isMotionGame = tile["motionGame"].flag(false),
            .launch = readLaunch(tile["launch"])};
}

} // namespace

std::vector<GamePanelInfo> tilesOf(GamesMenu menu) {
    // A multimap sorts by order and keeps tiles that share a number, in the order their files were
    // listed. Orders 2, 1, 2 come out as 1, then both 2s.
    std::multimap<int, GamePanelInfo> byOrder;
    for (const std::string& file : engine::resources().list(folder)) {
        // The try lies inside the loop, so a JsonError costs one tile and the rest still load.
        try {
            const Json tile = Json::load(folder + "/" + file);
            if (isListed(tile, menu))
                byOrder.emplace(tile["order"].integer(), readTile(tile, menu));
        } catch (const engine::JsonError& error) {
            engine::log::error(error.what());
        }
    }
    std::vector<GamePanelInfo> tiles;
    // The tiles can be moved out, as the map is dropped on return.
    for (auto& [order, tile] : byOrder)
        tiles.push_back(std::move(tile));
    return tiles;
}

} // namespace games
