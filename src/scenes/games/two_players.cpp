/*
 * Wires up the search for a second board and its connect button, and builds the two-player games
 * page around them. The connection state lives in statics of Player2ActionBtn and
 * Player2SearchAndConnect; ShownWhile components poll it on late update and switch the badge, the
 * notes and the button on or off. Leaving the page by its back button also ends two-player mode.
 */
#include "scenes/games/two_players.h"

#include "core/navigation/basic_functions.h"
#include "core/navigation/master_manager.h"
#include "games/launch/player2.h"
#include "scenes/games/carousel.h"
#include "scenes/games/shown_while.h"
#include "scenes/kit/widgets.h"
#include "training/menus/tab_manager.h"

namespace scenes {
namespace {

using games::Player2ActionBtn;
using input::Player2SearchAndConnect;
using kit::Object;
namespace theme = kit::theme;

constexpr engine::Color foundColor = engine::Color::hex(0x0F766E);

/// So that a found board is not told by the button's colour alone.
void foundBadge(Object& button) {
    constexpr float size = 30;
    // Half the side as the radius, 15 of 30, makes the badge a disc.
    Object& badge = kit::box(button, theme::accent, {}, size / 2).object();
    badge.require<engine::Area>().pin({1, 1}, {-6, -6}, {size, size});
    kit::picture(badge, "icons/check", kit::inside(badge, 5), theme::background);
    badge.setActive(false);
    // The watcher sits on the button, not on the badge, so that hiding the badge leaves it
    // running.
    button.add<ShownWhile>(badge, [] { return Player2ActionBtn::p2available; });
}

// Both notes use this one place. They wait for opposite values of p2Connected, so one of them
// shows at a time.
void linkNote(Object& screen, kit::Words words, const char* icon, engine::Color color, bool whenConnected) {
    Object& note = kit::holder(screen, "LinkNote", {32, 624, 500, theme::touch});
    kit::picture(note, icon, {0, 14, 36, 36}, color);
    kit::text(note, std::move(words), kit::type::note, {52, 0, 448, theme::touch});
    note.setActive(false);
    screen.add<ShownWhile>(note, [whenConnected] { return Player2SearchAndConnect::p2Connected == whenConnected; });
}

void backToOnePlayer() {
    // The mode goes off first, so that the main menu opens for one player.
    core::TwoPlayersMenu::disableTwoPlayerMode();
    core::MasterManager::quitToMainMenu();
}

} // namespace

void twoPlayerButton(Object& parent, kit::Words words, kit::Place place, std::function<bool()> shown) {
    // Manager, search and button are linked to one another by handles. The first two live on
    // `parent`, so they stay when the button is hidden.
    auto& manager = parent.add<games::Player2Manager>();
    manager.playerTwoScript = parent.add<Player2SearchAndConnect>();
    manager.playerTwoScript->pTwoManagerSensorUpdate = manager;

    Object& object = kit::plate(parent, std::move(words), place);
    auto& button = object.add<Player2ActionBtn>();
    button.p2Manager = manager;
    button.enabledColor = foundColor;
    button.msg = kit::snackbar(parent.topmost(), "SecondBoardMissing");
    kit::makeButton(object, engine::bind(button, &Player2ActionBtn::ActionClick));
    foundBadge(object);
    manager.p2FAB = button;
    // currentTab is static and keeps its value from the main menu into other scenes. On the
    // two-player page the button therefore needs the games tab as well as a board that is not
    // connected.
    parent.add<ShownWhile>(object, [shown = std::move(shown)] {
        return training::TabManager::currentTab == Player2ActionBtn::gamesTab && (!shown || shown());
    });
}

void buildTwoPlayerMenu(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "TwoPlayers", backToOnePlayer);
    kit::music(scene, "ui/menu", false);
    auto& strip = carousel(page.screen, games::GamesMenu::TwoPlayers, {0, 150, 1280, 420});
    carouselArrows(page.screen, strip, {560, 624, 160, theme::touch});
    linkNote(page.screen, "SecondBoardConnected", "icons/check", theme::accent, true);
    linkNote(page.screen, "SecondBoardLost", "icons/warning", theme::highlight, false);
    twoPlayerButton(page.screen, "SecondBoardReconnect", {968, 624, 280, theme::touch},
                    [] { return !Player2SearchAndConnect::p2Connected; });
}

} // namespace scenes
