/*
 * Lays out the games tab: a carousel moved left by the margin to span the whole 1280 wide screen,
 * above a footer with a hint, arrows and the two-player button.
 */
#include "scenes/games/carousel.h"
#include "scenes/games/two_players.h"
#include "scenes/menu/menu_tabs.h"

namespace scenes {

void buildGamesTab(engine::Object& pane) {
    constexpr float footer = 512;
    auto& strip = carousel(pane, games::GamesMenu::Pro, {-kit::theme::margin, 38, 1280, 420});
    kit::text(pane, "SwipeForGames", kit::type::note, {0, footer, 480, kit::theme::touch});
    carouselArrows(pane, strip, {528, footer, 160, kit::theme::touch});
    twoPlayerButton(pane, "TwoPlayers", {956, footer, 260, kit::theme::touch});
}

} // namespace scenes
