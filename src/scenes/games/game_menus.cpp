/*
 * Builds the Home menu, the Kids menu and the Kids list of games, and registers them together with
 * the two-player menu. Each of the three begins with menuScreen, which sets up camera, music and
 * canvas, and then lays its own parts on the canvas. Large choices are posters, and the games
 * themselves come from the shared carousel. The places are written for a screen of 1280 by 720.
 */
#include "scenes/games/game_menus.h"

#include "accounts/local/login_manager.h"
#include "core/navigation/basic_functions.h"
#include "core/navigation/master_manager.h"
#include "scenes/games/carousel.h"
#include "scenes/games/two_players.h"
#include "scenes/kit/widgets.h"
#include "training/workout/populate_workout_dashboard.h"

namespace scenes {
namespace {

using core::ScenesStrings;
using kit::Object;
using kit::Place;
namespace theme = kit::theme;

constexpr engine::Color kidsSky = engine::Color::hex(0x7CCDF5);
constexpr engine::Color kidsPurple = engine::Color::hex(0x5B3CC4);
constexpr Place topRight{1184, 24, theme::touch, theme::touch};

struct Poster {
    std::string picture;
    kit::Words title, note;
    engine::Color color = theme::card;
};

/// A wide card to tap, with a square picture at its left.
void poster(Object& parent, const Poster& content, kit::Action action, Place place) {
    constexpr float padding = 16;
    Object& card = kit::box(parent, content.color, place, theme::cardRadius).object();
    // The card's object is named after its title, so each poster on a screen needs a title of its
    // own to be told apart.
    card.name = content.title.name;
    // In a card 196 high the picture is 164 square, and the text begins at 180 plus the gap. The
    // title spans 38 to 94 and the note starts at the middle, 98, so a longer note grows
    // downwards.
    const float side = place.height - 2 * padding, left = side + padding + theme::gap;
    const float width = place.width - left - theme::gap, middle = place.height / 2;
    kit::picture(card, content.picture, {padding, padding, side, side});
    kit::text(card, content.title, kit::type::title, {left, middle - 60, width, 56});
    kit::text(card, content.note, kit::type::body.top(), {left, middle, width, 64});
    kit::makeButton(card, std::move(action));
}

// The opening steps shared by the menus here. The caller gets the canvas and adds its parts to
// that, not to the scene.
Object& menuScreen(engine::Scene& scene, engine::Color background, const std::string& music) {
    kit::camera2D(scene, background);
    kit::music(scene, music, false);
    return kit::canvas(scene);
}

void buildHomeMenu(engine::Scene& scene) {
    // Made before anything of the screen. The Kids menu does the same, while the Kids list of
    // games, which is opened from that menu, has no such object.
    scene.create("ForceLogin").add<accounts::ForceLogin>();
    Object& screen = menuScreen(scene, theme::background, "ui/menu");
    kit::logo(screen);
    kit::button(screen, "HomeProgress", training::PopulateWorkoutDashboard::open, {936, 24, 232, theme::touch});
    kit::iconButton(screen, "Settings", "settings", kit::open(ScenesStrings::Settings), topRight);

    // The two posters are 596 wide with 24 between them, and the second ends at 1248, which leaves
    // the same 32 at the right as at the left.
    poster(screen, {"games/home_workout", "HomeWorkout", "HomeWorkoutNote", engine::Color::hex(0x11655F)},
           kit::open(core::ScenesStrings::GymStart), {32, 112, 596, 196});
    poster(screen, {"games/home_practice", "HomePractice", "HomePracticeNote"}, kit::open(ScenesStrings::Practice),
           {652, 112, 596, 196});

    kit::text(screen, "HomeGames", kit::type::heading, {32, 324, 900, theme::touch});
    // The strip takes the full width of the screen, so tiles run off both edges instead of
    // stopping at the margin. At 232 wide a picture is 225 high, which leaves 63 of the 288 for
    // the title.
    auto& strip = carousel(screen, games::GamesMenu::Home, {0, 404, 1280, 288}, {.tileWidth = 232});
    // The arrows share the heading's line and end at 1248, flush with the posters above.
    carouselArrows(screen, strip, {1104, 324, 144, theme::touch});
}

void buildKidsMenu(engine::Scene& scene) {
    scene.create("ForceLogin").add<accounts::ForceLogin>();
    Object& screen = menuScreen(scene, kidsSky, "games/playground");
    // The meadow covers the whole screen, so it has to be added before the parts that lie on it.
    kit::picture(screen, "games/kids_meadow", kit::inside(screen));
    kit::iconButton(screen, "Settings", "settings", kit::open(ScenesStrings::Settings), topRight);
    kit::text(screen, "KidsHello", kit::type::title.sized(72).in(theme::background), {600, 104, 648, 104});

    // Goes through VimoKidsGameScreenManger instead of kit::open, as does the way back from the
    // list. The two calls should stay a pair.
    poster(screen, {"games/kids_play", "KidsPlay", "KidsPlayNote", kidsPurple},
           [] { core::VimoKidsGameScreenManger::changeScene(ScenesStrings::vimoKidsGamesList); }, {600, 232, 648, 220});
    poster(screen, {"games/home_practice", "KidsPractice", "KidsPracticeNote", engine::Color::hex(0xB93A68)},
           kit::open(ScenesStrings::Practice), {600, 476, 648, 176});
}

void buildKidsGames(engine::Scene& scene) {
    Object& screen = menuScreen(scene, kidsSky, "games/playground");
    kit::picture(screen, "games/kids_hills", {0, 540, 1280, 180});
    kit::backButton(screen, [] { core::VimoKidsGameScreenManger::changeScene(ScenesStrings::vimoKids); });
    kit::text(screen, "KidsPickGame", kit::type::title.sized(52).centred().in(theme::background), {200, 20, 880, 72});
    kit::iconButton(screen, "Settings", "settings", kit::open(ScenesStrings::Settings), topRight);
    // The background has to be the camera's colour, because the tiles' round corners are painted
    // with it. The strip ends at 552 and the hills begin at 540, but only the upper corners are
    // painted, so they still lie on plain sky. Without a width given, tiles are 340 wide.
    auto& strip =
        carousel(screen, games::GamesMenu::Kids, {0, 132, 1280, 420}, {.background = kidsSky, .card = kidsPurple});
    carouselArrows(screen, strip, {520, 592, 240, 96});
}

} // namespace

// The builders above can't be reached from outside this namespace, so a new menu needs a line here
// as well as its function.
void addGameMenus(engine::Scenes& catalogue) {
    catalogue.add(ScenesStrings::vimoHome, buildHomeMenu);
    catalogue.add(ScenesStrings::vimoKids, buildKidsMenu);
    catalogue.add(ScenesStrings::vimoKidsGamesList, buildKidsGames);
    catalogue.add(ScenesStrings::Player2Games, buildTwoPlayerMenu);
}

} // namespace scenes
